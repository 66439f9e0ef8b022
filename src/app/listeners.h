// SPDX-FileCopyrightText: 2026 Zelvan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

struct WindowServices;
class TZelvanTimer;

// Everything that follows the exercise, or the window itself, without being drawn by it: the
// journal, the screen kept awake, the phases told to a screen reader, the session kept to its
// length, the breath lengthened, the programme in force, the icon in the desktop's panel. Each
// feature wires itself to the window and its Exercise in a connect… function of its own folder;
// this calls them, in the order their listeners are to hear an exercise's end.
void connectListeners(TZelvanTimer& window, const WindowServices& services);
