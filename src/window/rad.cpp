// SPDX-FileCopyrightText: 2026 Zelvan developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The RAD in force, as the program and the user change it: the exercise's, shown in the picker,
// where the mode's procedure keeps it within the mode's limits and lays the map out for it.
#include "window/timer.h"

#include <QGroupBox>

#include "exercise/exercise.h"
#include "modes/modemap.h"
#include "widgets/timepicker.h"

void TZelvanTimer::setRad(int radSeconds)
{
    PDAPicker->setTimeOfDay(SecondsToTime(radSeconds));
    radPickerChanged(Exercise::Change::Program);
}

void TZelvanTimer::radPickerChanged(Exercise::Change change)
{
    (this->*m_pdaPickerChange)(PDAPicker);
    m_exercise->durationsSet(PDASeconds, ExhalationSeconds, change);
    if (change != Exercise::Change::Program)
        practiceChangedByHand();
}

int TZelvanTimer::usersRad() const
{
    return ModeMap::keptRad(practiceMode(), m_exercise->usersRad(), ExhalationSeconds,
                            MapGroupBox->width());
}

void TZelvanTimer::returnToUsersRad()
{
    m_exercise->setUsersRad(usersRad());
    PDAPicker->setTimeOfDay(SecondsToTime(m_exercise->usersRad()));
}
