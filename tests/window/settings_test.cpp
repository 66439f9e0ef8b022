#include "windowfixture.h"

#include <QAction>
#include <QDir>
#include <QFile>

#include "app/tagbutton.h"
#include "app/timepicker.h"
#include "core/colors.h"
#include "panel/lamp.h"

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
    // In the interface language, Russian as the window opens without settings.
    EXPECT_EQ(messages[0].text, QString::fromUtf8("Не удалось записать ") + settingsPath() + ".");
    EXPECT_EQ(window->StartButton->Tag, 1); // the exercise goes on

    ASSERT_TRUE(QDir(programFolder.path()).rmdir("timer.ini"));
    EXPECT_TRUE(window->close());
    EXPECT_TRUE(QFile::exists(settingsPath()));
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
