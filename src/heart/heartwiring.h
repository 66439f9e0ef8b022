// SPDX-FileCopyrightText: 2026 Zelvan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class HeartFollower;
class TZelvanTimer;
struct WindowServices;

// The heart rate from the chest strap chosen in Setup, Heart rate…: the strap followed from
// the window's creation, in the background, what it says shown below the map and kept with
// each exercise.
HeartFollower* connectHeart(TZelvanTimer& window, const WindowServices& services);
