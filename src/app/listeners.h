// SPDX-FileCopyrightText: 2026 Zelvan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

struct WindowServices;
class TZelvanTimer;

// Everything that follows the exercise, or the window itself, without being drawn by it: the
// journal, the screen kept awake, the phases told to a screen reader, the session kept to its
// length, the breath lengthened, the icon in the desktop's panel. The one place where the window
// meets them: each listener is told what it needs through the window's signals and asks for
// what it wants through its own, connected here to the window's controls and calls.
void connectListeners(TZelvanTimer& window, const WindowServices& services);
