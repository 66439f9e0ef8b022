// SPDX-FileCopyrightText: 2026 Zelvan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class ProgrammeKeeper;
class TZelvanTimer;

// The exercise offered on the session bus under the program's name, once the window is up and
// without waiting for the bus: begun, stopped, paused and gone on with, its window brought
// forward, its state read. A second Zelvan that finds the name taken goes on without it.
void connectControl(TZelvanTimer& window, ProgrammeKeeper& programmes);
