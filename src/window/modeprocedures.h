// SPDX-FileCopyrightText: 2026 Zelvan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The per-second procedures both modes install in the main window's procedure slots: each applies
// what the mode in force decided for the current second (the gauges, the lamps, the cue), which
// the window worked out through the mode's own map. The modes differ in their maps, not here.
void ShownSecondProgress();
void ShownSecondLights();
void ShownSecondSound();
