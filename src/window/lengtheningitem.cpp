// SPDX-FileCopyrightText: 2026 Zelvan developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Setup, Lengthen the breath….
#include "window/timer.h"

#include "lengthening/lengtheningdialog.h"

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
