// SPDX-FileCopyrightText: 2026 Zelvan developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Setup, Lengthen the breath…, and the RAD as the program and the user change it.
#include "window/timer.h"

#include <QGroupBox>

#include "dialogs/lengtheningdialog.h"
#include "modes/modemap.h"
#include "panel/tagbutton.h"
#include "panel/timepicker.h"

void TZelvanTimer::LengtheningItemClick(QObject*)
{
    const auto chosen = askLengthening(m_lengthening, usersRad(), m_services.timeFormat,
                                       languageBase(), m_pixelsPerInch, this);
    // An exercise begun from the panel while the dialog waited is breathed as it began.
    if (chosen && !running()) {
        setLengthening(*chosen);
        practiceChangedByHand();
    }
}

void TZelvanTimer::setLengthening(const Lengthening& lengthening)
{
    m_lengthening = lengthening;
    m_keepLengtheningKeys = false;
    emit lengtheningChanged(m_lengthening);
}

void TZelvanTimer::setRadAtNextAct(std::optional<int> radSeconds)
{
    m_radAtNextAct = radSeconds;
}

void TZelvanTimer::setRad(int radSeconds)
{
    PDAPicker->setTimeOfDay(SecondsToTime(radSeconds));
    radPickerChanged(PickerChange::Program);
}

void TZelvanTimer::radPickerChanged(PickerChange change)
{
    const int before = PDASeconds;
    (this->*m_pdaPickerChange)(PDAPicker);
    // A period that forces a longer act changes the RAD as the user's own edit would.
    const bool byUser = change == PickerChange::UsersRad ||
                        (change == PickerChange::UsersPeriod && PDASeconds != before);
    // What is set while stopped is the user's too, as is what the mode's limits make of it.
    if (change == PickerChange::UsersRad || !running())
        m_userRad = PDASeconds;
    if (change != PickerChange::Program)
        practiceChangedByHand();
    if (byUser) {
        // A RAD the user sets during the exercise is theirs: no rise asked for before overrides
        // it, and the lengthening asks again from it, so it is told even where the mode's limits
        // kept the RAD as it was.
        m_radAtNextAct.reset();
        emit radChanged(PDASeconds, true);
    } else if (PDASeconds != before) {
        emit radChanged(PDASeconds, false);
    }
}

int TZelvanTimer::usersRad() const
{
    return ModeMap::keptRad(practiceMode(), m_userRad, ExhalationSeconds, MapGroupBox->width());
}

void TZelvanTimer::returnToUsersRad()
{
    m_radAtNextAct.reset();
    m_userRad = usersRad();
    PDAPicker->setTimeOfDay(SecondsToTime(m_userRad));
}
