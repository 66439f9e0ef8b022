// SPDX-FileCopyrightText: 2026 Zelvan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "session/sessionwiring.h"

#include <QAction>
#include <QDir>
#include <QLabel>

#include "core/exception.h"
#include "desktop/phaseannouncer.h"
#include "exercise/exercise.h"
#include "session/sessionkeeper.h"
#include "sound/cueplayer.h"
#include "widgets/belowmapline.h"
#include "window/timer.h"

// Creates the session keeper and joins it by signals to the window, the exercise, the announcer
// and the cue player. Each second shown goes to the keeper, which may ask for the end; the
// exercise's end then comes back to it with its reason. Connecting hands over no current language
// or length: the keeper learns them from later signals.
SessionKeeper* connectSession(TZelvanTimer& window, const WindowServices& services,
                              PhaseAnnouncer& announcer)
{
    // The window is the parent and deletes the keeper, so the returned pointer must not outlive
    // it.
    auto* session = new SessionKeeper(&window);
    Exercise* exercise = window.exercise();
    QObject::connect(&window, &TZelvanTimer::languageChanged, session, &SessionKeeper::setLanguage);
    QObject::connect(&window, &TZelvanTimer::sessionLengthChanged, session,
                     &SessionKeeper::setLength);
    QObject::connect(exercise, &Exercise::started, session, &SessionKeeper::started);
    QObject::connect(exercise, &Exercise::secondShown, session, &SessionKeeper::second);
    // The sounds switch is read as the exercise ends, so a change made during the exercise counts.
    QObject::connect(exercise, &Exercise::ended, session,
                     [&window, session](const ExerciseSummary& ended) {
                         session->ended(ended, window.SoundsItem->isChecked());
                     });
    QObject::connect(
        session, &SessionKeeper::textChanged, window.SessionLabel,
        [label = window.SessionLabel](const QString& text) { BelowMapLine::say(label, text); });
    QObject::connect(session, &SessionKeeper::endRequested, exercise,
                     [exercise] { exercise->endAfterThisSecond(ExerciseEnd::Length); });
    QObject::connect(session, &SessionKeeper::announce, &announcer, &PhaseAnnouncer::announce);
    // Quiet when it cannot be played, the sound module itself missing included: the session is
    // over either way, and no box should say otherwise.
    QObject::connect(session, &SessionKeeper::closingCueDue, &window,
                     [player = services.cuePlayer, folder = services.programFolder] {
                         // This runs after the function has returned, hence the copies of the
                         // player and folder.
                         try {
                             player->play(
                                 QDir(folder).filePath(QString::fromUtf8(FinishCueFileName)));
                         } catch (const Exception&) {
                         }
                     });
    return session;
}
