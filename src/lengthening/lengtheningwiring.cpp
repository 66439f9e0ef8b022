// SPDX-FileCopyrightText: 2026 Zelvan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "lengthening/lengtheningwiring.h"

#include <QLabel>

#include "desktop/phaseannouncer.h"
#include "exercise/exercise.h"
#include "lengthening/lengthener.h"
#include "widgets/belowmapline.h"
#include "window/timer.h"

Lengthener* connectLengthening(TZelvanTimer& window, PhaseAnnouncer& announcer)
{
    // The window owns it and deletes it, so the pointer returned is only to be used, not deleted.
    auto* lengthener = new Lengthener(&window);
    Exercise* exercise = window.exercise();
    // The lengthener says nothing until a language reaches it, so languageChanged has to be
    // emitted after this call, and likewise lengtheningChanged for a setting to take hold.
    QObject::connect(&window, &TZelvanTimer::languageChanged, lengthener, &Lengthener::setLanguage);
    QObject::connect(&window, &TZelvanTimer::lengtheningChanged, lengthener,
                     &Lengthener::setSetting);
    QObject::connect(exercise, &Exercise::started, lengthener,
                     [exercise, lengthener] { lengthener->started(exercise->radSeconds()); });
    QObject::connect(exercise, &Exercise::secondShown, lengthener, &Lengthener::second);
    // Closes the loop: a rise asked for below comes back here as a change not made by the user,
    // which is how the lengthener learns that it has taken effect.
    QObject::connect(exercise, &Exercise::radChanged, lengthener, &Lengthener::radChanged);
    QObject::connect(exercise, &Exercise::ended, lengthener, &Lengthener::ended);
    // The label is the connection's context, so the lambda is no longer called once the label is
    // gone.
    QObject::connect(
        lengthener, &Lengthener::textChanged, window.LengtheningLabel,
        [label = window.LengtheningLabel](const QString& text) { BelowMapLine::say(label, text); });
    QObject::connect(lengthener, &Lengthener::riseRequested, exercise,
                     [exercise](int radSeconds) { exercise->setRadAtNextAct(radSeconds); });
    // An empty value takes back the RAD asked for by riseRequested.
    QObject::connect(lengthener, &Lengthener::riseWithdrawn, exercise,
                     [exercise] { exercise->setRadAtNextAct(std::nullopt); });
    QObject::connect(lengthener, &Lengthener::announce, &announcer, &PhaseAnnouncer::announce);
    return lengthener;
}
