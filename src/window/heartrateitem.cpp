// SPDX-FileCopyrightText: 2026 Zelvan developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Setup, Heart rate…: the chest strap chosen.
#include "window/timer.h"

void TZelvanTimer::HeartRateItemClick(QObject*)
{
    emit heartRateAsked();
}

void TZelvanTimer::setStrap(const FoundStrap& strap)
{
    m_strap = strap;
    emit strapChanged(m_strap);
}
