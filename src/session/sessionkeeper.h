// SPDX-FileCopyrightText: 2026 Zelvan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>

#include <QObject>
#include <QString>
#include <QTimer>

#include "exercise/values.h"
#include "widgets/belowmaptext.h"

// Keeps an exercise to the session length the user set, as a listener of the exercise: asks for
// its end on the last second of the act that completes the length, says what is left (the seconds
// of the last act, once the minutes are up; or the length set, or that the session is complete),
// nothing while it has nothing to say, tells a screen reader once that the session is complete,
// and asks for the closing cue a second after the last one. It takes plain values in and says
// what it wants through its signals; the window shows and plays.
class SessionKeeper : public BelowMapText
{
    Q_OBJECT

public:
    explicit SessionKeeper(QObject* parent = nullptr);

    // The length of the sessions to come, and the interface's language: set while stopped.
    void setLength(const SessionLength& length);
    void setLanguage(int base);

    void started();
    void second(const ExerciseSecond& second);
    // `soundsOn`: whether the closing cue is to be heard.
    void ended(const ExerciseSummary& exercise, bool soundsOn);

signals:
    // The exercise is to end once the second being told has been told, as a Stop.
    void endRequested();
    // A complete session's last cue has been heard whole: the closing cue is due.
    void closingCueDue();
    // For a screen reader, in the interface language.
    void announce(const QString& text);

private:
    // Says what there is to say now.
    void refresh() { say(textNow()); }
    QString textNow() const;

    int m_languageBase = 0;
    // The length set, and the length of the exercise running.
    SessionLength m_setting;
    SessionLength m_length;
    bool m_running = false;
    bool m_complete = false;
    // The latest second of the exercise running.
    std::optional<ExerciseSecond> m_last;
    QTimer m_finish;
};
