// SPDX-FileCopyrightText: 2026 Zelvan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class PhaseAnnouncer;
class TZelvanTimer;

// The screen kept awake while an exercise runs, and the window's caption kept from flooding the
// display's connection.
void connectDesktop(TZelvanTimer& window);
// Each phase named to a screen reader as it begins; the announcer, for whatever else has
// something to tell it.
PhaseAnnouncer* connectAnnouncer(TZelvanTimer& window);
