// SPDX-FileCopyrightText: 2026 Zelvan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

// How every text of ours writes a length of time (a RAD, a session, what is left of one, a
// total): hours, minutes and seconds, as "1:02:03" and "0:00:13", the same in every locale and
// language. The clock's own displays and the pickers write times of day, in the locale's format;
// a duration is no time of day, and is never written with AM or PM. Hours do not wrap at a day.
QString durationText(long long seconds);
