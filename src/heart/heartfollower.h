// SPDX-FileCopyrightText: 2026 Zelvan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>

#include <QString>

#include "exercise/values.h"
#include "heart/heartmeasurement.h"
#include "heart/hearttally.h"
#include "heart/strap.h"
#include "widgets/belowmaptext.h"

// Follows the strap and the exercise, and says on the line below the map what state the strap
// is in and what the heart does: its rate, each second while an exercise runs (as it comes
// between exercises), and after each act that act's swing with the mean swing so far. It
// keeps what the heart did over the exercise for the journal.
class HeartFollower : public BelowMapText
{
    Q_OBJECT

public:
    using BelowMapText::BelowMapText;

    void setLanguage(int base);
    // The strap chosen, by its name; empty for none, which says nothing.
    void setStrap(const QString& name);
    // `reason` is the module's, where it could not be loaded.
    void linkChanged(StrapLinkState state, StrapProblem problem, const QString& reason = {});
    void measured(const HeartMeasurement& measurement);
    void unreadable();

    void started();
    void second(const ExerciseSecond& second);
    // While paused, the heart is shown as it beats and counts in no act.
    void setPaused(bool paused);
    void ended();
    // What the heart did over the exercise running, or the one that ended last.
    const HeartRecord& record() const { return m_tally.record(); }

private:
    // The heart rate as the line says it; empty for none.
    QString rateText() const;
    void tell();
    QString loaded(int offset) const;

    int m_base = 0;
    QString m_strap;
    StrapLinkState m_state = StrapLinkState::None;
    StrapProblem m_problem = StrapProblem::None;
    QString m_reason;
    std::optional<HeartMeasurement> m_latest;
    // The measurement shown: the latest at the last second shown, while an exercise runs.
    std::optional<HeartMeasurement> m_shown;
    bool m_unreadable = false;
    bool m_running = false;
    bool m_paused = false;
    HeartTally m_tally;
    std::optional<ActHeart> m_lastAct;
};
