// SPDX-FileCopyrightText: 2026 Zelvan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/duration.h"

// Splits a count of seconds by division and remainder, taking a negative one as zero: 3723 gives
// "1:02:03".
QString durationText(long long seconds)
{
    const long long whole = seconds < 0 ? 0 : seconds;
    return QStringLiteral("%1:%2:%3")
        .arg(whole / 3600)
        .arg(whole / 60 % 60, 2, 10, QChar('0'))
        .arg(whole % 60, 2, 10, QChar('0'));
}
