// SPDX-FileCopyrightText: 2026 Zelvan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <vector>

#include <QFont>

#include "journal/heartdays.h"

class QBarSet;
class QChart;
class QWidget;

// History's chart of the heart's answer to the breath: a bar for each RAD breathed with a strap
// over the days shown, as high as the mean swing of its acts, the largest drawn in the RADs'
// own orange. Its tips name the RAD and the swing over `tipsOver`.
struct SwingChart
{
    QChart* chart = nullptr;
    // One value per RAD, shortest first; the largest is the one selected.
    QBarSet* swings = nullptr;
};

// An axis of swings up to `most` beats a minute at least, in whole fives.
class QValueAxis;
QValueAxis* swingAxisOf(double most, const QFont& labels, int base);

SwingChart swingChartOf(const std::vector<RadSwing>& rads, int days, int base, bool dark,
                        const QFont& labels, int margin, QWidget* tipsOver);
