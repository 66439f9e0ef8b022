// SPDX-FileCopyrightText: 2026 Zelvan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class Lengthener;
class PhaseAnnouncer;
class TZelvanTimer;

// The breath lengthened act by act as the user set it: each rise asked of the exercise, said
// below the map and to a screen reader.
Lengthener* connectLengthening(TZelvanTimer& window, PhaseAnnouncer& announcer);
