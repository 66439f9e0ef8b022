// SPDX-FileCopyrightText: 2026 Zelvan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "report/exercisereport.h"

#include <QStringList>

#include "core/duration.h"
#include "texts/texttable.h"

void ExerciseReport::setLanguage(int base)
{
    m_languageBase = base;
    refresh();
}

void ExerciseReport::setGoOnKey(const QString& key)
{
    m_goOnKey = key;
    refresh();
}

void ExerciseReport::stateChanged(Exercise::State state)
{
    m_paused = state == Exercise::State::Paused;
    // Begin, with a lead-in or without: what the last exercise did is no longer the news.
    if (state == Exercise::State::LeadIn || state == Exercise::State::Running)
        m_ended.reset();
    refresh();
}

void ExerciseReport::ended(const ExerciseSummary& exercise)
{
    m_paused = false;
    // The window closing with it has nobody to tell.
    if (exercise.end != ExerciseEnd::Close)
        m_ended = exercise;
    refresh();
}

void ExerciseReport::refresh()
{
    using namespace TextOffset;
    if (m_languageBase == 0)
        return;
    if (m_paused) {
        say(LoadText(m_languageBase + PausedLine).arg(m_goOnKey));
        return;
    }
    // An exercise of less than a second is no exercise, as the journal has it.
    if (!m_ended || m_ended->durationSeconds < 1) {
        say({});
        return;
    }
    const ExerciseSummary& e = *m_ended;
    const auto text = [this](int offset) { return LoadText(m_languageBase + offset); };
    QStringList parts{LoadCount(m_languageBase + ReportBreathed, e.actsCompleted)
                          .arg(durationText(e.durationSeconds))
                          .arg(e.actsCompleted)};
    parts << (e.radStartSeconds == e.radSeconds
                  ? text(ReportRad).arg(durationText(e.radSeconds))
                  : text(ReportRadFromTo)
                        .arg(durationText(e.radStartSeconds), durationText(e.radSeconds)));
    if (e.radReachedSeconds > 0)
        parts << text(ReportLongest).arg(durationText(e.radReachedSeconds));
    if (e.pausedSeconds > 0)
        parts << text(ReportPaused).arg(durationText(e.pausedSeconds));
    say(parts.join(QStringLiteral("; ")));
}
