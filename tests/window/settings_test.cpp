// SPDX-FileCopyrightText: 2026 Zelvan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "windowfixture.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "core/colors.h"
#include "journal/journalfile.h"
#include "settings/settingsfile.h"
#include "texts/texttable.h"
#include "widgets/lamp.h"
#include "widgets/tagbutton.h"
#include "widgets/timepicker.h"

namespace {

using Settings = WindowTest;

TEST_F(Settings, WhatTheUserLeftIsWrittenAtCloseAndComesBackAtTheNextStart)
{
    userSets(window->PDAPicker, 2); // raised to 3 in Beginner mode
    window->EnglishItem->trigger();
    window->SoundsItem->trigger();
    window->show();
    EXPECT_TRUE(window->close());
    QFile file(settingsPath());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray text = file.readAll();
    for (const char* line : {"PDA=3", "ExhalationTime=7", "Sounds=1", "Beginner=1", "Language=0"})
        EXPECT_TRUE(text.contains(line)) << line;

    restart();
    EXPECT_EQ(window->PDASeconds, 3);
    EXPECT_TRUE(window->SoundsItem->isChecked());
    EXPECT_TRUE(window->EnglishItem->isChecked());
    EXPECT_FALSE(window->RussianItem->isChecked());
    EXPECT_EQ(window->StartButton->text(), "Begin");
}

// A start from a settings file of Experienced mode.
class StoredExperienced : public WindowTest
{
public:
    StoredExperienced()
    {
        storedSettings = "[Timer settings]\nPDA=20\nExhalationTime=5\n[User]\nBeginner=0\n";
    }
};

TEST_F(StoredExperienced, StartsInExperiencedModeWithTheInhalationLampLit)
{
    EXPECT_TRUE(window->ProfiItem->isChecked());
    EXPECT_FALSE(window->BeginnerItem->isChecked());
    EXPECT_EQ(window->ExhalationSeconds, 5);
    EXPECT_EQ(window->PDASeconds, 20);
    EXPECT_EQ(window->Shape1->fillColor(), QColor(Colors::Yellow)); // second 0 is inhalation
    EXPECT_TRUE(window->RussianItem->isChecked());
}

// A start from a settings file with the lamps switched off.
class StoredSwitchesOff : public WindowTest
{
public:
    StoredSwitchesOff() { storedSettings = "[Switches]\nLights=0\n[User]\nBeginner=0\n"; }
};

TEST_F(StoredSwitchesOff, ASwitchStoredOffOnlyLosesItsMark)
{
    EXPECT_FALSE(window->LightsItem->isChecked());
    EXPECT_EQ(window->Shape1->outlineColor(), QColor(Colors::Black)); // still the on look
    EXPECT_EQ(window->Shape1->fillColor(), QColor(Colors::Silver));   // but nothing was lit
}

TEST_F(Settings, AFailedWriteKeepsTheWindowOpenAndTheNextCloseTriesAgain)
{
    ASSERT_TRUE(QDir(programFolder.path()).mkdir("timer.ini"));
    window->show();
    startOrStop();
    EXPECT_FALSE(window->close());
    EXPECT_TRUE(window->isVisible());
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].caption, "Zelvan");
    // In the interface language, Russian as the window opens without settings, with the reason.
    EXPECT_EQ(messages[0].text, QString::fromUtf8("Не удалось записать ") + settingsPath() +
                                    QString::fromUtf8(": это не обычный файл."));
    EXPECT_EQ(questions[0],
              QString::fromUtf8("Повторить|Закрыть без сохранения|Отмена").split(u'|'));
    EXPECT_EQ(window->StartButton->Tag, 1); // the exercise goes on

    ASSERT_TRUE(QDir(programFolder.path()).rmdir("timer.ini"));
    EXPECT_TRUE(window->close());
    EXPECT_TRUE(QFile::exists(settingsPath()));
}

TEST_F(Settings, TheBoxAfterAFailedWriteOffersToTryAgainOrToCloseWithoutSaving)
{
    // Try again, once the folder standing in the file's place has gone.
    ASSERT_TRUE(QDir(programFolder.path()).mkdir("timer.ini"));
    answers = {0};
    whileBoxOpen = [this] { QDir(programFolder.path()).rmdir("timer.ini"); };
    window->show();
    EXPECT_TRUE(window->close());
    EXPECT_EQ(messages.size(), 1u);
    EXPECT_TRUE(QFileInfo(settingsPath()).isFile());

    // Close without saving: a file the program cannot write stays byte for byte, and the
    // exercise that ran is journalled all the same.
    whileBoxOpen = {};
    messages.clear();
    questions.clear();
    answers = {0, 1};
    QFile file(settingsPath());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    const QByteArray nearly = "; " + QByteArray(int(LargestSettingsFile) - 3 - 100, 'x') + "\n";
    file.write(nearly);
    file.close();
    restart();
    window->SetLanguage(EnglishBase);
    startOrStop();
    tick(3);
    window->show();
    EXPECT_TRUE(window->close());
    ASSERT_EQ(questions.size(), 2u); // the second answer after trying again
    EXPECT_EQ(questions[0], QStringList({"Try again", "Close without saving", "Cancel"}));
    EXPECT_EQ(messages[0].text, "Unable to write to " + settingsPath() + ": larger than 16 MB.");
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.readAll() == nearly);
    const JournalReading journal =
        readJournal(programFolder.filePath(JournalFileName), QDate::currentDate());
    ASSERT_EQ(journal.contents.entries.size(), 1u);
    EXPECT_EQ(journal.contents.entries[0].durationSeconds, 3);
}

TEST_F(Settings, AnInstalledProgramKeepsItsSettingsInTheUsersFolderMadeAtTheFirstClose)
{
    settingsFolder = programFolder.filePath("home/.config/zelvan");
    restart();
    window->show();
    EXPECT_TRUE(window->close());
    EXPECT_TRUE(QFile::exists(settingsFolder + "/timer.ini"));
    EXPECT_FALSE(QFile::exists(settingsPath()));
    EXPECT_TRUE(messages.empty());
}

} // namespace
