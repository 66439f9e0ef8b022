// SPDX-FileCopyrightText: 2026 Zelvan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "desktop/desktopwiring.h"

#include "desktop/phaseannouncer.h"
#include "desktop/screenawake.h"
#include "desktop/xlibbacklog.h"
#include "exercise/exercise.h"
#include "texts/texttable.h"
#include "window/timer.h"

void connectDesktop(TZelvanTimer& window)
{
    // The user breathes by the window, often for many minutes without touching a key.
    auto* screenAwake = new ScreenAwake(&window);
    const Exercise* exercise = window.exercise();
    QObject::connect(exercise, &Exercise::started, screenAwake, &ScreenAwake::hold);
    // A paused exercise leaves the screen to the desktop until it goes on.
    QObject::connect(exercise, &Exercise::stateChanged, screenAwake,
                     [screenAwake](Exercise::State state) {
                         if (state == Exercise::State::Paused)
                             screenAwake->release();
                         else if (state == Exercise::State::Running)
                             screenAwake->hold();
                     });
    QObject::connect(exercise, &Exercise::ended, screenAwake,
                     [screenAwake](const ExerciseSummary& ended) {
                         // When the program is about to end, the release is sent before it does.
                         screenAwake->release(ended.end == ExerciseEnd::Close);
                     });
    // The caption shows the time of day, so it changes every second for as long as the window
    // lives.
    new XlibBacklog(&window);
}

PhaseAnnouncer* connectAnnouncer(TZelvanTimer& window)
{
    auto* announcer = new PhaseAnnouncer(window.clientArea());
    QObject::connect(
        window.exercise(), &Exercise::phaseChanged, announcer,
        [&window, announcer](Lighting phase) { announcer->announce(window.phaseName(phase)); });
    // A pause stills every display: said once, as the lamps are.
    QObject::connect(window.exercise(), &Exercise::stateChanged, announcer,
                     [&window, announcer](Exercise::State state) {
                         if (state == Exercise::State::Paused)
                             announcer->announce(
                                 LoadText(window.languageBase() + TextOffset::PanelPaused));
                     });
    return announcer;
}
