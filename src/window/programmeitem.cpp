// SPDX-FileCopyrightText: 2026 Zelvan developers
// SPDX-License-Identifier: GPL-3.0-or-later

// User, Programmes: the practice the controls set, and the programme in force.
#include "window/timer.h"

#include <QAction>

#include "widgets/timepicker.h"

// Takes the user's own RAD, not the one in the picker, which a lengthening may have raised during
// an exercise.
Practice TZelvanTimer::practice() const
{
    return {.mode = practiceMode(),
            .radSeconds = usersRad(),
            .periodSeconds = ExhalationSeconds,
            .length = m_sessionLength,
            .lengthening = m_lengthening,
            .sounds = SoundsItem->isChecked(),
            .leadInSeconds = m_leadInSeconds};
}

void TZelvanTimer::applyPractice(const Practice& practice)
{
    if (running())
        return;
    SoundsItem->setChecked(practice.sounds);
    if (practice.mode == PracticeMode::Beginner) {
        // The window is passed as sender, not the menu item, so that a mode set by a programme is
        // not reported as a change by hand.
        BeginnerItemClick(this);
    } else {
        ProfiItemClick(this);
        Period->setTimeOfDay(SecondsToTime(practice.periodSeconds));
    }
    PDAPicker->setTimeOfDay(SecondsToTime(practice.radSeconds));
    // Runs once mode, period and RAD are all in place, so that the mode's procedure corrects the
    // durations together.
    radPickerChanged(Exercise::Change::Program);
    setSessionLength(practice.length);
    setLengthening(practice.lengthening);
    m_leadInSeconds = practice.leadInSeconds;
}

void TZelvanTimer::setProgrammeInForce(const QString& name, bool changed)
{
    m_programme = name;
    m_programmeChanged = changed;
}

void TZelvanTimer::setProgrammeRad(int radSeconds)
{
    if (running())
        return;
    // Stored first, because returnToUsersRad() reads it back, brings it within the mode's limits
    // and shows it in the picker.
    m_exercise->setUsersRad(radSeconds);
    returnToUsersRad();
}

void TZelvanTimer::practiceChangedByHand()
{
    emit practiceSetByHand(practice());
}
