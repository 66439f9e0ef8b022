// SPDX-FileCopyrightText: 2026 Zelvan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "window/modeprocedures.h"

// Experienced mode's per-second procedures, for the main window's procedure slots: the gauges,
// the lamps and the cue of the current second of the act.
inline constexpr void (*ProfiProgress)() = ShownSecondProgress;
inline constexpr void (*ProfiLights)() = ShownSecondLights;
inline constexpr void (*ProfiSounds)() = ShownSecondSound;
