// SPDX-FileCopyrightText: 2026 Zelvan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The arithmetic of a gauge's picture, apart from any painting.

// The percentage a gauge shows: 100 * (progress - min) / (max - min) rounded toward zero,
// and 0 for an empty range.
int gaugePercent(int progress, int minValue, int maxValue);

// How far the fill reaches for a gauge `width` pixels wide at `percent`: the fill covers the
// columns from the inner left edge (column 1) up to, not including, the returned column.
int gaugeFillEnd(int width, int percent);
