// SPDX-FileCopyrightText: 2026 Zelvan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "../common/printqstring.h"
#include "reminder/reminderunits.h"

namespace {

// The timer reads back as the time it was written for, to the minute; anything edited into it
// reads as no time of the program's.
TEST(ReminderUnits, TheTimerReadsBackItsTimeAndNothingElse)
{
    for (const QTime time : {QTime(0, 0), QTime(7, 30), QTime(23, 59)})
        EXPECT_EQ(reminderTimeOf(reminderTimer(time)), time) << time.toString().toStdString();
    EXPECT_EQ(reminderTimer(QTime(7, 5)),
              "[Unit]\nDescription=Zelvan: a reminder to practise\n\n[Timer]\n"
              "OnCalendar=*-*-* 07:05:00\nPersistent=true\n\n[Install]\nWantedBy=timers.target\n");
    const QString written = reminderTimer(QTime(7, 30));
    for (const auto& [from, to] : {std::pair{"*-*-* 07:30:00", "Mon *-*-* 07:30:00"},
                                   {"*-*-* 07:30:00", "*-*-* 25:30:00"},
                                   {"*-*-* 07:30:00", "*-*-* 07:30:15"},
                                   {"Persistent=true", "Persistent=false"},
                                   {"OnCalendar", "OnBootSec"}})
        EXPECT_FALSE(reminderTimeOf(QString(written).replace(from, to))) << to;
    EXPECT_FALSE(reminderTimeOf(written + "OnCalendar=*-*-* 08:00:00\n"));
    EXPECT_FALSE(reminderTimeOf(QString()));
}

// The service names the program as one argument, spaces, '%' and '$' and all; a path systemd
// cannot start a program from (a quote, a backslash, a line break) makes no service; systemd
// reads both files without a complaint where it can be asked.
TEST(ReminderUnits, TheServiceRunsTheProgramFromAnyPathSystemdTakesAndSystemdReadsBoth)
{
    EXPECT_EQ(*reminderService("/usr/lib/x86_64-linux-gnu/zelvan/zelvan"),
              "[Unit]\nDescription=Zelvan: a reminder to practise\n\n[Service]\nType=exec\n"
              "ExecStart=\"/usr/lib/x86_64-linux-gnu/zelvan/zelvan\" --remind\n");
    EXPECT_TRUE(reminderService("/home/a b/50% $HOME/zelvan")
                    ->contains(R"(ExecStart="/home/a b/50%% $HOME/zelvan" --remind)"));
    for (const char* refused : {"/home/\"x\"/zelvan", "/home/a\\b/zelvan", "/home/a\nb/zelvan"})
        EXPECT_FALSE(reminderService(refused)) << refused;

    const QString analyze = QStandardPaths::findExecutable("systemd-analyze");
    if (analyze.isEmpty())
        GTEST_SKIP() << "no systemd-analyze here";
    QTemporaryDir folder;
    const QString program = folder.filePath("a b/50% $z");
    ASSERT_TRUE(QDir().mkpath(QFileInfo(program).path()));
    ASSERT_TRUE(QFile::copy("/bin/true", program));
    ASSERT_TRUE(QDir().mkpath(folder.filePath("units")));
    ASSERT_TRUE(QDir().mkpath(folder.filePath("runtime")));
    for (const auto& [name, text] : {std::pair{ReminderTimerName, reminderTimer(QTime(7, 30))},
                                     std::pair{ReminderServiceName, *reminderService(program)}}) {
        QFile file(folder.filePath("units/" + name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text.toUtf8());
    }
    QProcess verify;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("XDG_RUNTIME_DIR", folder.filePath("runtime"));
    verify.setProcessEnvironment(environment);
    verify.start(analyze, {"--user", "verify", folder.filePath("units/" + ReminderTimerName),
                           folder.filePath("units/" + ReminderServiceName)});
    ASSERT_TRUE(verify.waitForFinished(30000));
    const QString said = QString::fromLocal8Bit(verify.readAllStandardError());
    if (verify.exitCode() != 0 && said.contains("Failed to initialize manager"))
        GTEST_SKIP() << "systemd-analyze cannot run here: " << said.toStdString();
    EXPECT_EQ(verify.exitCode(), 0) << said.toStdString();
    EXPECT_EQ(said.toStdString(), "");
}

} // namespace
