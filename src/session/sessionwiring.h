// SPDX-FileCopyrightText: 2026 Zelvan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

struct WindowServices;
class PhaseAnnouncer;
class SessionKeeper;
class TZelvanTimer;

// A session of the length the user set, ended on the last second of a whole act, and what is
// left of it said below the map and to a screen reader.
SessionKeeper* connectSession(TZelvanTimer& window, const WindowServices& services,
                              PhaseAnnouncer& announcer);
