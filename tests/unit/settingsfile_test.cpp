#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "core/exception.h"
#include "settings/settingsfile.h"

namespace {

class SettingsFile : public testing::Test
{
protected:
    void write(const QByteArray& text)
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    }
    QByteArray contents()
    {
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return file.readAll();
    }
    // The file's lines that carry something.
    QList<QByteArray> lines()
    {
        QList<QByteArray> result;
        for (const QByteArray& line : contents().split('\n'))
            if (!line.trimmed().isEmpty())
                result << line.trimmed();
        return result;
    }

    QTemporaryDir folder;
    QString path = folder.filePath(SettingsFileName);
};

TEST_F(SettingsFile, AMissingFileGivesTheDefaultsAndTheFirstWriteCreatesIt)
{
    EXPECT_EQ(readSettings(path), TimerSettings{});
    writeSettings(path, TimerSettings{});
    EXPECT_EQ(lines(),
              (QList<QByteArray>{"[Timer settings]", "PDA=10", "ExhalationTime=7", "[Switches]",
                                 "TotalTime=1", "CycleTime=1", "Lights=1", "Indicators=1",
                                 "Sounds=0", "[User]", "Beginner=1", "Language=1"}));
}

TEST_F(SettingsFile, ValuesThatAreNoIntegersOrNoTimeOfDayTakeTheirDefault)
{
    write("[timer SETTINGS]\n"
          "pda=0x1E\n"
          "ExhalationTime=86400\n"
          "[Switches]\n"
          "TotalTime=0\n"
          "CycleTime=\n"
          "Lights=2\n"
          "Indicators=true\n"
          "[User]\n"
          "Beginner=0\n"
          "Language=$0\n");
    const TimerSettings s = readSettings(path);
    EXPECT_EQ(s.pda, 30);
    EXPECT_EQ(s.exhalationTime, 7);
    EXPECT_FALSE(s.totalTime);
    EXPECT_TRUE(s.cycleTime); // empty: the default
    EXPECT_TRUE(s.lights);    // any integer but 0 is on
    EXPECT_TRUE(s.indicators);
    EXPECT_FALSE(s.sounds); // missing: the default
    EXPECT_FALSE(s.beginner);
    EXPECT_FALSE(s.russian);

    write("[Timer settings]\nPDA=-5\nExhalationTime=30s\n");
    EXPECT_EQ(readSettings(path), TimerSettings{});
}

TEST_F(SettingsFile, WritingKeepsWhatItDoesNotKnowAndReplacesItsOwnKeys)
{
    write("; kept\n[Other]\nColour=blue\n[SWITCHES]\nlights=2\nExtra=yes\n");
    TimerSettings settings;
    settings.pda = 3;
    settings.russian = false;
    writeSettings(path, settings);
    const QByteArray text = contents();
    EXPECT_TRUE(text.contains("; kept"));
    EXPECT_TRUE(text.contains("Colour=blue"));
    EXPECT_TRUE(text.contains("Extra=yes"));
    EXPECT_TRUE(text.contains("lights=1"));
    EXPECT_FALSE(text.contains("lights=2"));
    EXPECT_EQ(readSettings(path), settings);
}

TEST_F(SettingsFile, AFileThatCannotBeWrittenSaysWhereAndIsLeftAlone)
{
    const QString missingFolder = folder.filePath("gone/timer.ini");
    try {
        writeSettings(missingFolder, TimerSettings{});
        FAIL() << "wrote";
    } catch (const EIniFileException& e) {
        EXPECT_EQ(e.message(), "Unable to write to " + missingFolder);
    }
    // A folder standing where the file should be.
    ASSERT_TRUE(QDir(folder.path()).mkdir(SettingsFileName));
    EXPECT_THROW(writeSettings(path, TimerSettings{}), EIniFileException);
}

} // namespace
