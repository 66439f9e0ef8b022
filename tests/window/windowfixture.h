// SPDX-FileCopyrightText: 2026 Zelvan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <memory>

#include <gtest/gtest.h>

#include <QColor>
#include <QTemporaryDir>

#include "messages/messagebox.h"
#include "recordingcueplayer.h"
#include "window/timer.h"

struct ShownMessage
{
    MessageKind kind;
    QString caption;
    QString text;
};

// A main window as the program creates it, with a recording cue player, a pinned
// 24-hour time format without a leading zero, and message boxes caught instead of shown.
// The window's own timer is stopped: tests tick by calling TimerTimer.
class WindowTest : public testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    // Runs `count` ticks.
    void tick(int count = 1);
    // A window made afresh, as at the program's next start; from another folder if given.
    void restart(const QString& folder = {});
    QString settingsPath() const { return programFolder.filePath("timer.ini"); }
    // Sets a picker as the user does, so that its change handler runs.
    static void userSets(TimePicker* picker, int seconds);
    // Begin, or Stop while an exercise runs.
    void startOrStop();
    // Waits until the lines of the exercises ended so far are in the journal, or have failed
    // and been told, as they are a moment after each end.
    void journalWritten();
    // The one lamp lit, 1 to 4, or 0 when all are silver (-1 when more than one is lit).
    int litLamp() const;
    // The colour a lamp shows in the middle of its circle, as painted.
    static QColor shownColour(QWidget* lamp);

    // The user's own long time format instead of the pinned one.
    bool systemTimeFormat = false;
    // The long time format of this locale instead of the pinned one, if given.
    QString timeLocale;
    // Where the window keeps timer.ini; empty: beside the program.
    QString settingsFolder;
    // What the settings file beside the program holds when the window is made; none if empty.
    QByteArray storedSettings;
    // The resolution the window is laid out for, as the screen would report it.
    int pixelsPerInch = 96;
    QTemporaryDir programFolder;
    RecordingCuePlayer player;
    // The systemctl the next restart() hands the window; empty: the system's.
    QString systemctl;
    // The player the next restart() hands the window.
    CuePlayer* cuePlayer = &player;
    std::vector<ShownMessage> messages;
    // The buttons of each question asked, and the answers given in turn; with none left, the
    // last button, as Escape takes it.
    std::vector<QStringList> questions;
    std::vector<int> answers;
    // Called from inside each message box, as ticks that arrive while it is open.
    std::function<void()> whileBoxOpen;
    std::unique_ptr<TZelvanTimer> window;
};
