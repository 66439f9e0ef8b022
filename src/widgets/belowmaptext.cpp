// SPDX-FileCopyrightText: 2026 Zelvan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "widgets/belowmaptext.h"

#include <utility>

// Stores the text before emitting, so a slot calling text() already sees it.
void BelowMapText::say(QString text)
{
    if (text == m_text)
        return;
    m_text = std::move(text);
    emit textChanged(m_text);
}
