// SPDX-FileCopyrightText: 2026 Zelvan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>

#include <QString>

#include "exercise/exercise.h"
#include "exercise/values.h"
#include "widgets/belowmaptext.h"

// What the line below the map says of the exercise itself: while paused, that it is and which
// key goes on; once it has ended, until the next Begin, what it did: the time breathed and the
// acts, the RAD it began and ended at, the longest reached, and the pause.
class ExerciseReport : public BelowMapText
{
    Q_OBJECT

public:
    using BelowMapText::BelowMapText;

    void setLanguage(int base);
    // The key that goes on, as the window names it.
    void setGoOnKey(const QString& key);
    void stateChanged(Exercise::State state);
    void ended(const ExerciseSummary& exercise);

private:
    void refresh();

    int m_languageBase = 0;
    QString m_goOnKey;
    bool m_paused = false;
    std::optional<ExerciseSummary> m_ended;
};
