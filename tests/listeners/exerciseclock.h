// SPDX-FileCopyrightText: 2026 Zelvan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "exercise/values.h"

// The seconds an exercise tells its listeners, as the window counts them: an act of `rad`
// seconds after another, the acts counted at their last second. A RAD set in between takes
// effect at the next act, as the window applies a rise at the boundary.
class ExerciseClock
{
public:
    explicit ExerciseClock(int rad) : m_rad(rad), m_nextRad(rad) {}

    void setRadAtNextAct(int rad) { m_nextRad = rad; }

    ExerciseSecond next()
    {
        if (m_second.cycleSecond >= m_rad) {
            m_second.cycleSecond = 0;
            m_rad = m_nextRad;
        }
        ++m_second.cycleSecond;
        ++m_second.elapsedSeconds;
        m_second.radSeconds = m_rad;
        if (m_second.cycleSecond == m_rad)
            ++m_second.actsCompleted;
        return m_second;
    }

private:
    int m_rad;
    int m_nextRad;
    ExerciseSecond m_second;
};
