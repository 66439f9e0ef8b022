// SPDX-FileCopyrightText: 2026 Zelvan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "windowfixture.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimeEdit>
#include <QTimer>

#include "../common/printqstring.h"
#include "reminder/reminderdialog.h"
#include "reminder/reminderunits.h"

namespace {

// Setup, Reminder… against a systemctl of the test's own, which writes down how it was called
// and answers as the test says, in a configuration folder of the test's own.
class Reminder : public WindowTest
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(config.isValid());
        previousConfig = qgetenv("XDG_CONFIG_HOME");
        qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
        systemctl = config.filePath("systemctl");
        QFile fake(systemctl);
        ASSERT_TRUE(fake.open(QIODevice::WriteOnly));
        fake.write("#!/bin/sh\necho \"$*\" >> \"$(dirname \"$0\")/calls\"\n"
                   "[ -e \"$(dirname \"$0\")/no-instance\" ] && "
                   "{ echo 'Failed to connect to bus: No medium found' >&2; exit 1; }\nexit 0\n");
        fake.close();
        fake.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                            QFileDevice::ExeOwner);
        WindowTest::SetUp();
        window->SetLanguage(EnglishBase);
    }
    void TearDown() override
    {
        WindowTest::TearDown();
        qputenv("XDG_CONFIG_HOME", previousConfig);
    }

    // Opens the dialog from the menu, and runs `inside` once systemd has been asked.
    void inDialog(const std::function<void(ReminderDialog*)>& inside)
    {
        bool ran = false;
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<ReminderDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            EXPECT_TRUE(QTest::qWaitFor([dialog] { return dialog->answered(); }));
            inside(dialog);
            ran = true;
            if (dialog->isVisible())
                dialog->reject();
        });
        window->ReminderItem->trigger();
        EXPECT_TRUE(ran);
    }
    static void pressOk(ReminderDialog* dialog)
    {
        dialog->Buttons->button(QDialogButtonBox::Ok)->click();
        EXPECT_TRUE(QTest::qWaitFor([dialog] { return !dialog->isVisible(); }))
            << dialog->Status->text().toStdString();
    }
    QString unit(const QString& name) const
    {
        QFile file(config.filePath("systemd/user/" + name));
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }
    QStringList calls() const
    {
        QFile file(config.filePath("calls"));
        return file.open(QIODevice::ReadOnly)
                   ? QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts)
                   : QStringList();
    }

    QTemporaryDir config;
    QByteArray previousConfig;
};

// Off at first; set, it writes the timer and the service and has systemd take them; opened again,
// it shows the time set; switched off, it takes the timer away and removes both.
TEST_F(Reminder, WritesTheTimerAndTheServiceAndTakesThemAwayAgain)
{
    inDialog([](ReminderDialog* dialog) {
        EXPECT_FALSE(dialog->Switch->isChecked());
        EXPECT_TRUE(dialog->Switch->isEnabled());
        EXPECT_EQ(dialog->Status->text(), "");
        dialog->Switch->setChecked(true);
        dialog->Time->setTime(QTime(6, 45));
        pressOk(dialog);
    });
    EXPECT_EQ(unit(ReminderTimerName), reminderTimer(QTime(6, 45)));
    EXPECT_EQ(unit(ReminderServiceName), *reminderService(QCoreApplication::applicationFilePath()));
    EXPECT_EQ(calls(), QStringList({"--user show --property=Version", "--user daemon-reload",
                                    "--user enable zelvan-reminder.timer",
                                    "--user restart zelvan-reminder.timer"}));

    inDialog([](ReminderDialog* dialog) {
        EXPECT_TRUE(dialog->Switch->isChecked());
        EXPECT_EQ(dialog->Time->time(), QTime(6, 45));
        dialog->Switch->setChecked(false);
        pressOk(dialog);
    });
    EXPECT_FALSE(QFile::exists(config.filePath("systemd/user/" + ReminderTimerName)));
    EXPECT_FALSE(QFile::exists(config.filePath("systemd/user/" + ReminderServiceName)));
    EXPECT_EQ(calls().mid(4),
              QStringList({"--user show --property=Version",
                           "--user disable --now zelvan-reminder.timer", "--user daemon-reload"}));
}

// Without a user instance of systemd, the dialog says so, and nothing can be set; a timer edited
// by hand is said to be, and is replaced only by an OK.
TEST_F(Reminder, SaysWhereThereIsNoSystemdOrTheTimerWasEditedByHand)
{
    QFile(config.filePath("no-instance")).open(QIODevice::WriteOnly);
    inDialog([](ReminderDialog* dialog) {
        EXPECT_EQ(dialog->Status->text(), "This session has no systemd user instance: a reminder "
                                          "cannot be set here.");
        EXPECT_FALSE(dialog->Switch->isEnabled());
        EXPECT_FALSE(dialog->Buttons->button(QDialogButtonBox::Ok)->isEnabled());
    });
    EXPECT_FALSE(QFile::exists(config.filePath("systemd")));

    QFile::remove(config.filePath("no-instance"));
    ASSERT_TRUE(QDir().mkpath(config.filePath("systemd/user")));
    QFile timer(config.filePath("systemd/user/" + ReminderTimerName));
    ASSERT_TRUE(timer.open(QIODevice::WriteOnly));
    timer.write(reminderTimer(QTime(7, 0)).replace("*-*-* 07:00:00", "Mon..Fri 07:00").toUtf8());
    timer.close();
    inDialog([](ReminderDialog* dialog) {
        EXPECT_EQ(dialog->Status->text(),
                  "The reminder's timer was edited by hand (OnCalendar=Mon..Fri 07:00); OK "
                  "replaces it.");
        EXPECT_TRUE(dialog->Switch->isChecked());
    });
    EXPECT_TRUE(unit(ReminderTimerName).contains("Mon..Fri")) << "a Cancel keeps it";
}

} // namespace
