// SPDX-FileCopyrightText: 2026 Zelvan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>
#include <vector>

#include <QDate>

#include "journal/actsformat.h"
#include "journal/journalentry.h"

// What the heart did, as History charts it from acts.csv: over the exercises charted (those of
// the journal's lines given, by their start), on the `days` days up to `today`, each act on the
// day its exercise started, as minutesPerDay counts days.

// The acts of the exercises `entries` within those days.
std::vector<ActHeart> actsOf(const std::vector<ActLine>& acts,
                             const std::vector<JournalEntry>& entries, QDate today, int days);

struct RadSwing
{
    int radSeconds = 0;
    // The mean swing of every act breathed at that RAD, and how many there were.
    double meanSwing = 0;
    long long acts = 0;

    bool operator==(const RadSwing&) const = default;
};

// Each RAD breathed, shortest first.
std::vector<RadSwing> swingPerRad(const std::vector<ActHeart>& acts);
// The RAD at which the heart swung most, where any was breathed; of two alike, the shorter.
std::optional<RadSwing> largestSwing(const std::vector<RadSwing>& rads);

// The mean swing of the acts of each day, oldest first; none on a day without any.
std::vector<std::optional<double>> swingPerDay(const std::vector<ActLine>& acts,
                                               const std::vector<JournalEntry>& entries,
                                               QDate today, int days);
