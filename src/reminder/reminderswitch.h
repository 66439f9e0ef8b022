// SPDX-FileCopyrightText: 2026 Zelvan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <functional>
#include <optional>

#include <QObject>
#include <QStringList>
#include <QTime>

class QProcess;

// The reminder's unit files in the user's systemd folder, and the user's systemd instance told of
// them, through `systemctl --user`, never waited on: each run answers through a signal, and one
// that takes longer than a few seconds is ended and told as such.
class ReminderSwitch : public QObject
{
    Q_OBJECT

public:
    // `systemctl`: the program to run; `unitFolder`: the user's unit folder
    // ($XDG_CONFIG_HOME/systemd/user); `program`: the executable the service starts.
    ReminderSwitch(QString systemctl, QString unitFolder, QString program,
                   QObject* parent = nullptr);
    // A question still asked is let go: its answer is nobody's now.
    ~ReminderSwitch() override;

    // What the timer file says: no file (off), the time it reminds at, or neither: edited by hand,
    // with the line it has instead.
    struct Current
    {
        bool on = false;
        std::optional<QTime> time;
        QString editedLine;
    };
    Current current() const;

    // Whether there is a user instance to tell: answered.
    void ask();
    // Writes both files and has the timer run at `time`; or takes it away and removes them:
    // done.
    void switchOn(QTime time);
    void switchOff();

    static constexpr int StepLimitMs = 10'000;

signals:
    void answered(bool available);
    // Empty once it is done; else what went wrong, as systemctl or the file system said it.
    void done(const QString& problem);

private:
    // Runs `steps` one after another, each "systemctl --user STEP…", and tells `finished` with
    // the first problem, or none; `ignoreFailure` lets the first step fail.
    void run(QList<QStringList> steps, bool ignoreFirstFailure,
             std::function<void(const QString&)> finished);
    QString timerPath() const;
    QString servicePath() const;

    QString m_systemctl;
    QString m_unitFolder;
    QString m_program;
};
