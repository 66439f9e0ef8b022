// SPDX-FileCopyrightText: 2026 Zelvan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cerrno>

#include <sys/stat.h>
#include <unistd.h>

#include "../common/filesizelimit.h"
#include "core/exception.h"
#include "settings/settingsfile.h"
#include "texts/texttable.h"

namespace {

// Checks how readSettings and writeSettings turn the bytes of an ini file into TimerSettings and
// back. gtest builds the fixture anew for each test, so a test starts with an empty temporary
// folder and a `path` where nothing stands yet. The usual course is to place exact bytes with
// write(), read or write the settings through `path`, and compare the outcome with contents(),
// byte for byte. Together the tests hold the writer to changing the program's own values only, and
// to leaving the old file as it was when it throws.
class SettingsFile : public testing::Test
{
protected:
    // WriteOnly truncates, so a second call in a test replaces the earlier file whole. The QFile
    // closes, and so flushes, as it goes out of scope, before the caller reads the path again. A
    // failed ASSERT leaves this helper only; the test itself goes on.
    void write(const QByteArray& text)
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    }
    // Opened without the Text flag, so CR bytes arrive as stored and the CRLF tests can compare
    // them. ASSERT needs a void function, hence EXPECT here: a file that does not open is reported
    // and gives an empty array.
    QByteArray contents()
    {
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return file.readAll();
    }
    // The file's lines that carry something.
    QList<QByteArray> lines()
    {
        // Trimming drops a CR and outer blanks, and blank lines are left out, so a comparison with
        // this list fixes the order of the lines but not their spacing or line ends.
        QList<QByteArray> result;
        for (const QByteArray& line : contents().split('\n'))
            if (!line.trimmed().isEmpty())
                result << line.trimmed();
        return result;
    }

    // Has to stay declared before `path`, whose initializer calls folder.filePath(); members are
    // initialized in the order they are declared.
    QTemporaryDir folder;
    QString path = folder.filePath(SettingsFileName);
};

TEST_F(SettingsFile, AMissingFileGivesTheDefaultsAndTheFirstWriteCreatesIt)
{
    EXPECT_EQ(readSettings(path), TimerSettings{});
    writeSettings(path, TimerSettings{});
    // A list, not a set: it fixes the order of sections and keys in a new file as well as their
    // values.
    EXPECT_EQ(lines(),
              (QList<QByteArray>{"[Timer settings]", "PDA=10", "ExhalationTime=7", "[Switches]",
                                 "TotalTime=1", "CycleTime=1", "Lights=1", "Indicators=1",
                                 "Sounds=0", "[User]", "Beginner=1", "Language=1"}));
}

TEST_F(SettingsFile, ValuesThatAreNoIntegersOrNoTimeOfDayTakeTheirDefault)
{
    // Section and key names are in other letter cases on purpose and must still match. 0x1E is
    // 1*16 + 14 = 30, and $0 is a hexadecimal 0. A day's seconds run from 0 to 86399, so 86400 is
    // one too many and gives the default of 7.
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

    // -5 is an integer but no time of day, and 30s has a letter after its digits; neither is
    // clamped or read in part, so the result equals the defaults as a whole.
    write("[Timer settings]\nPDA=-5\nExhalationTime=30s\n");
    EXPECT_EQ(readSettings(path), TimerSettings{});

    // Any integer but 0 switches a switch on, off by default or not.
    write("[Switches]\nSounds=-1\nLights=$FFFFFFFF\n[User]\nBeginner=$100000000\n");
    // Sounds is the telling one for -1, being off by default. $100000000 needs 33 bits: cut down
    // to 32 it would be 0 and switch Beginner off, so the default of on shows that the value was
    // refused and not truncated.
    const TimerSettings on = readSettings(path);
    EXPECT_TRUE(on.sounds);
    EXPECT_TRUE(on.lights);
    EXPECT_TRUE(on.beginner); // not an integer: the default
}

TEST_F(SettingsFile, WritingKeepsWhatItDoesNotKnowAndReplacesItsOwnKeys)
{
    // The section and the key are found in another letter case and keep their spelling: lights=2
    // becomes lights=1, with no second Lights line needed. The 2 already meant on, but a switch
    // that is on is written as 1.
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
    // Keys the file did not have were added by the write, so reading it back gives the whole
    // struct and not just the two fields set above.
    EXPECT_EQ(readSettings(path), settings);
}

TEST_F(SettingsFile, AFileThatCannotBeWrittenSaysWhereAndIsLeftAlone)
{
    const QString missingFolder = folder.filePath("gone/timer.ini");
    // FAIL reports and returns from the test, so it cannot end up in the catch below; without it,
    // a write that did not throw would pass unnoticed.
    try {
        writeSettings(missingFolder, TimerSettings{});
        FAIL() << "wrote";
    } catch (const EIniFileException& e) {
        // The reason is put together with qt_error_string, the same text Qt gives for that errno,
        // so the test does not depend on how the system words it.
        EXPECT_EQ(e.message(),
                  "Unable to write to " + missingFolder + ": " + qt_error_string(ENOENT) + ".");
    }
    // A folder standing where the file should be.
    ASSERT_TRUE(QDir(folder.path()).mkdir(SettingsFileName));
    try {
        writeSettings(path, TimerSettings{});
        FAIL() << "wrote";
    } catch (const EIniFileException& e) {
        // The exception carries a message that can be put in either language: message() gives the
        // English one here, and messageIn(RussianBase) the Russian one with the same path inside.
        EXPECT_EQ(e.message(), "Unable to write to " + path + ": not a regular file.");
        EXPECT_EQ(e.messageIn(RussianBase), QString::fromUtf8("Не удалось записать ") + path +
                                                QString::fromUtf8(": это не обычный файл."));
    }
}

// Every byte of a literal, NULs included.
template <std::size_t N> QByteArray bytes(const char (&text)[N])
{
    // Built from a bare pointer, a QByteArray would end at the first NUL. N counts the literal's
    // closing NUL as well, so N - 1 leaves that one out: "a\0b" has N = 4 and gives 3 bytes.
    return QByteArray(text, N - 1);
}

// The file as a first close writes it: every section and key, in the order they are read.
const QByteArray Sample = "[Timer settings]\nPDA=10\nExhalationTime=7\n"
                          "[Switches]\nTotalTime=1\nCycleTime=1\nLights=1\nIndicators=1\nSounds=0\n"
                          "[User]\nBeginner=1\nLanguage=1\n";

TEST_F(SettingsFile, TheSessionLengthHasASectionOfItsOwnOnceSetAndKeepsItsNeighbours)
{
    // Never set: no section is added, whatever else is written.
    const QByteArray hand = "; mine\n[User]\nLanguage=0\nColour=blue\n";
    write(hand);
    TimerSettings settings = readSettings(path);
    EXPECT_EQ(settings.sessionUnit, 0);
    writeSettings(path, settings);
    EXPECT_FALSE(contents().contains("[Session]"));

    // Set: a section of its own after the others', the hand-written lines untouched.
    settings.sessionUnit = 1;
    settings.sessionAmount = 45;
    writeSettings(path, settings);
    const QByteArray written = contents();
    // Beginner was missing from [User], yet it must come after Colour=blue: added keys go behind
    // the section's own lines and never between them.
    EXPECT_TRUE(written.startsWith("; mine\n[User]\nLanguage=0\nColour=blue\n")) << written.data();
    EXPECT_TRUE(written.endsWith("[Session]\nUnit=1\nAmount=45\n")) << written.data();
    EXPECT_EQ(readSettings(path), settings);

    // Edited by hand within it, and then switched off: written in place, every other byte kept.
    write(QByteArray(written).replace("Unit=1", "Unit = 1 ; minutes"));
    // The value is everything after the `=` and its blank, so "1 ; minutes" goes as a whole and 0
    // takes its place, while the blanks around the `=` stay. Switching off does not remove the
    // section: Unit = 0 is stored and Amount=45 remains below it.
    settings.sessionUnit = 0;
    writeSettings(path, settings);
    EXPECT_EQ(contents(), QByteArray(written).replace("Unit=1", "Unit = 0"));
}

// The programme in force is kept by name, and whether it was changed by hand since it was chosen
// beside it; neither is written before a programme has been in force.
TEST_F(SettingsFile, TheProgrammeInForceIsKeptWithWhetherItWasChangedByHand)
{
    write("[User]\nLanguage=0\n");
    TimerSettings settings = readSettings(path);
    EXPECT_FALSE(settings.programmeChanged);
    writeSettings(path, settings);
    EXPECT_FALSE(contents().contains("Programme"));

    // The comma is there to show that the name is stored as plain text, without quotes or
    // splitting.
    settings.programme = "Evening, long";
    settings.programmeChanged = true;
    writeSettings(path, settings);
    EXPECT_TRUE(contents().contains("Programme=Evening, long\nProgrammeChanged=1\n"))
        << contents().data();
    EXPECT_EQ(readSettings(path), settings);
    // None since: both written so, the changed mark with the programme.
    settings.programme.clear();
    // Once the two keys are in the file, clearing the programme empties them in place and does not
    // delete the lines, unlike the first write above, which added neither.
    settings.programmeChanged = false;
    writeSettings(path, settings);
    EXPECT_TRUE(contents().contains("Programme=\nProgrammeChanged=0\n")) << contents().data();
    // A value that is no number is no change.
    write("[User]\nProgramme=Evening\nProgrammeChanged=yes\n");
    EXPECT_FALSE(readSettings(path).programmeChanged);
}

TEST_F(SettingsFile, AHandEditedFileKeepsEveryByteButTheProgramsOwnValues)
{
    // `same`: after a close that changes no setting; `changed`: after one with the RAD at 25
    // and the sounds on. A second close that changes nothing changes no byte.
    struct Row
    {
        const char* what;
        // The bytes before the close. A row with a NUL in it goes through bytes(), since a plain
        // literal would be cut off there.
        QByteArray file;
        QByteArray same;
        QByteArray changed;
    };
    // Missing keys go behind the last line of their section that is not blank, and missing
    // sections to the end, in Sample's order. In the free-text row, ExhalationTime=7 therefore
    // lands after pda=99 and before the empty line, while PDA = 20 followed by three blanks
    // becomes PDA = 25 with the same three blanks. In the row with a CR before the value, the
    // value is CR and 5, which is no integer: the default 10 replaces both bytes, and the blank
    // before them stays. mid(24) skips Sample's first two lines, 17 + 7 bytes.
    const Row rows[] = {
        {"an empty file", "", Sample,
         QByteArray(Sample).replace("PDA=10", "PDA=25").replace("Sounds=0", "Sounds=1")},
        {"free text, an orphan value, spacing, a repeated key and a comment after the last key",
         "; my notes\n[Timer settings]\nPDA = 20   \nthis line is mine\n=orphan value\n"
         "pda=99\n\n[Switches]\nColour  =  blue\nSounds=0\n; the end\n",
         "; my notes\n[Timer settings]\nPDA = 20   \nthis line is mine\n=orphan value\n"
         "pda=99\nExhalationTime=7\n\n[Switches]\nColour  =  blue\nSounds=0\n; the end\n"
         "TotalTime=1\nCycleTime=1\nLights=1\nIndicators=1\n[User]\nBeginner=1\nLanguage=1\n",
         "; my notes\n[Timer settings]\nPDA = 25   \nthis line is mine\n=orphan value\n"
         "pda=99\nExhalationTime=7\n\n[Switches]\nColour  =  blue\nSounds=1\n; the end\n"
         "TotalTime=1\nCycleTime=1\nLights=1\nIndicators=1\n[User]\nBeginner=1\nLanguage=1\n"},
        {"a byte-order mark, CRLF line ends and names in other letter cases",
         "\xEF\xBB\xBF[timer SETTINGS]\r\npda=20\r\nexhalationtime=7\r\n[SWITCHES]\r\n"
         "totaltime=1\r\ncycletime=1\r\nlights=1\r\nindicators=1\r\nsounds=0\r\n"
         "[user]\r\nbeginner=1\r\nlanguage=1\r\n",
         "\xEF\xBB\xBF[timer SETTINGS]\r\npda=20\r\nexhalationtime=7\r\n[SWITCHES]\r\n"
         "totaltime=1\r\ncycletime=1\r\nlights=1\r\nindicators=1\r\nsounds=0\r\n"
         "[user]\r\nbeginner=1\r\nlanguage=1\r\n",
         "\xEF\xBB\xBF[timer SETTINGS]\r\npda=25\r\nexhalationtime=7\r\n[SWITCHES]\r\n"
         "totaltime=1\r\ncycletime=1\r\nlights=1\r\nindicators=1\r\nsounds=1\r\n"
         "[user]\r\nbeginner=1\r\nlanguage=1\r\n"},
        {"a CRLF file missing keys gets CRLF lines", "[Switches]\r\nSounds=0\r\n",
         "[Switches]\r\nSounds=0\r\nTotalTime=1\r\nCycleTime=1\r\nLights=1\r\nIndicators=1\r\n"
         "[Timer settings]\r\nPDA=10\r\nExhalationTime=7\r\n[User]\r\nBeginner=1\r\nLanguage=1\r\n",
         "[Switches]\r\nSounds=1\r\nTotalTime=1\r\nCycleTime=1\r\nLights=1\r\nIndicators=1\r\n"
         "[Timer "
         "settings]\r\nPDA=25\r\nExhalationTime=7\r\n[User]\r\nBeginner=1\r\nLanguage=1\r\n"},
        {"an empty value in a CRLF file: the value goes before the CR",
         "[Timer settings]\r\nPDA=\r\n", QByteArray(Sample).replace("\n", "\r\n"),
         QByteArray(Sample)
             .replace("PDA=10", "PDA=25")
             .replace("Sounds=0", "Sounds=1")
             .replace("\n", "\r\n")},
        {"an empty last value after a CR, without its LF", "[Timer settings]\r\nPDA=\r",
         QByteArray(Sample).replace("\n", "\r\n"),
         QByteArray(Sample)
             .replace("PDA=10", "PDA=25")
             .replace("Sounds=0", "Sounds=1")
             .replace("\n", "\r\n")},
        {"a CR before a value is the value's, not a blank", "[Timer settings]\nPDA= \r5\n",
         "[Timer settings]\nPDA= 10\n" + QByteArray(Sample).mid(24),
         "[Timer settings]\nPDA= 25\n" +
             QByteArray(Sample).mid(24).replace("Sounds=0", "Sounds=1")},
        {"a section twice: the first counts, the second is left alone",
         "[Switches]\nSounds=1\n[Other]\nx=1\n[switches]\nSounds=0\nLights=0\n",
         "[Switches]\nSounds=1\nTotalTime=1\nCycleTime=1\nLights=1\nIndicators=1\n[Other]\nx=1\n"
         "[switches]\nSounds=0\nLights=0\n[Timer settings]\nPDA=10\nExhalationTime=7\n"
         "[User]\nBeginner=1\nLanguage=1\n",
         "[Switches]\nSounds=1\nTotalTime=1\nCycleTime=1\nLights=1\nIndicators=1\n[Other]\nx=1\n"
         "[switches]\nSounds=0\nLights=0\n[Timer settings]\nPDA=25\nExhalationTime=7\n"
         "[User]\nBeginner=1\nLanguage=1\n"},
        {"a stored value longer than the new one", QByteArray(Sample).replace("PDA=10", "PDA=100"),
         QByteArray(Sample).replace("PDA=10", "PDA=100"),
         QByteArray(Sample).replace("PDA=10", "PDA=25").replace("Sounds=0", "Sounds=1")},
        {"a stored value shorter than the new one", QByteArray(Sample).replace("PDA=10", "PDA=5"),
         QByteArray(Sample).replace("PDA=10", "PDA=5"),
         QByteArray(Sample).replace("PDA=10", "PDA=25").replace("Sounds=0", "Sounds=1")},
        {"a header without its ']' before one of the program's keys: the key does not count",
         "[User\nBeginner=0\n",
         "[User\nBeginner=0\n[Timer settings]\nPDA=10\nExhalationTime=7\n[Switches]\n"
         "TotalTime=1\nCycleTime=1\nLights=1\nIndicators=1\nSounds=0\n[User]\nBeginner=1\n"
         "Language=1\n",
         "[User\nBeginner=0\n[Timer settings]\nPDA=25\nExhalationTime=7\n[Switches]\n"
         "TotalTime=1\nCycleTime=1\nLights=1\nIndicators=1\nSounds=1\n[User]\nBeginner=1\n"
         "Language=1\n"},
        {"a header without its ']' is no section, and adds nothing at later closes",
         "[User&\nBeginner=0\n",
         "[User&\nBeginner=0\n[Timer settings]\nPDA=10\nExhalationTime=7\n[Switches]\n"
         "TotalTime=1\nCycleTime=1\nLights=1\nIndicators=1\nSounds=0\n[User]\nBeginner=1\n"
         "Language=1\n",
         "[User&\nBeginner=0\n[Timer settings]\nPDA=25\nExhalationTime=7\n[Switches]\n"
         "TotalTime=1\nCycleTime=1\nLights=1\nIndicators=1\nSounds=1\n[User]\nBeginner=1\n"
         "Language=1\n"},
        {"a NUL byte and what follows it",
         bytes("[Timer settings]\nPDA=20\n\0after\n[User]\nLanguage=0\n"),
         bytes("[Timer settings]\nPDA=20\n\0after\nExhalationTime=7\n[User]\nLanguage=0\n"
               "Beginner=1\n[Switches]\nTotalTime=1\nCycleTime=1\nLights=1\nIndicators=1\n"
               "Sounds=0\n"),
         bytes("[Timer settings]\nPDA=25\n\0after\nExhalationTime=7\n[User]\nLanguage=0\n"
               "Beginner=1\n[Switches]\nTotalTime=1\nCycleTime=1\nLights=1\nIndicators=1\n"
               "Sounds=1\n")},
        {"no newline at the end", "[Timer settings]\nPDA=20",
         "[Timer settings]\nPDA=20\nExhalationTime=7\n[Switches]\nTotalTime=1\nCycleTime=1\n"
         "Lights=1\nIndicators=1\nSounds=0\n[User]\nBeginner=1\nLanguage=1\n",
         "[Timer settings]\nPDA=25\nExhalationTime=7\n[Switches]\nTotalTime=1\nCycleTime=1\n"
         "Lights=1\nIndicators=1\nSounds=1\n[User]\nBeginner=1\nLanguage=1\n"},
        {"only comments", "; one\n# two\n", "; one\n# two\n" + Sample,
         "; one\n# two\n" +
             QByteArray(Sample).replace("PDA=10", "PDA=25").replace("Sounds=0", "Sounds=1")},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        write(row.file);
        const TimerSettings stored = readSettings(path);
        writeSettings(path, stored);
        EXPECT_EQ(contents(), row.same);
        // Writing must settle after one close. A header without its ']' is where this could go
        // wrong: if the [User] section added by the first close were not found again, every later
        // close would add another.
        writeSettings(path, stored);
        EXPECT_EQ(contents(), row.same) << "a second close changed the file";
        EXPECT_EQ(readSettings(path), stored);

        // Put back first, so that `changed` is reached from the row's own bytes and not from the
        // file the two closes above have already completed.
        write(row.file);
        // Copied from what was read and not from the defaults, so that only these two settings can
        // differ from the file and any other altered byte is a failure.
        TimerSettings changed = stored;
        changed.pda = 25;
        changed.sounds = true;
        writeSettings(path, changed);
        EXPECT_EQ(contents(), row.changed);
        EXPECT_EQ(readSettings(path), changed);
    }
}

TEST_F(SettingsFile, AFileOfTheLargestSizeIsReadAndOneByteMoreIsNot)
{
    // Made to measure: these 26 bytes, the limit less 27 of filler and one newline come to exactly
    // LargestSettingsFile. The filler is a comment, and PDA=20 differs from the default 10, so 20
    // proves that the file was read, and the default after one more byte that it was refused.
    const QByteArray start = "[Timer settings]\nPDA=20\n; ";
    const QByteArray largest =
        start + QByteArray(int(LargestSettingsFile) - start.size() - 1, 'x') + "\n";
    write(largest);
    EXPECT_EQ(readSettings(path).pda, 20);
    write(largest + "\n");
    EXPECT_EQ(readSettings(path), TimerSettings{});
}

TEST_F(SettingsFile, AWriteThatWouldMakeTheFileTooLargeToReadIsRefusedBeforeItIsWritten)
{
    // Just under the limit, without the program's keys: adding them would cross it, and the
    // program would then read its own file as defaults from the next start on.
    const QByteArray start = "[Notes]\n; ";
    // 100 bytes short of the limit. The sections and keys to be added are those of Sample, 136
    // bytes, so the result would be 36 bytes too large.
    const QByteArray nearly =
        start + QByteArray(int(LargestSettingsFile) - 100 - start.size() - 1, 'x') + "\n";
    write(nearly);
    try {
        writeSettings(path, TimerSettings{});
        FAIL() << "wrote a file larger than the program reads";
    } catch (const EIniFileException& e) {
        EXPECT_EQ(e.message(), "Unable to write to " + path + ": larger than 16 MB.");
    }
    EXPECT_EQ(contents(), nearly);
    // As large, with its keys already there: written in place.
    const QByteArray full = nearly.left(nearly.size() - Sample.size() - 1) + "\n" + Sample;
    // The filler gives up Sample's length and one byte for the newline that ends the comment, so
    // `full` is as long as `nearly`. Changing 10 to 25 adds nothing to that, so the write must go
    // through.
    write(full);
    TimerSettings changed;
    changed.pda = 25;
    writeSettings(path, changed);
    EXPECT_EQ(contents(), QByteArray(full).replace("PDA=10", "PDA=25"));
}

TEST_F(SettingsFile, TheFirstCopyOfAKeyInTheFirstSectionOfItsNameCounts)
{
    // Both values differ from their defaults, which are on. So russian can be false only through
    // the first Language line, and beginner stays true only if the second section is not searched
    // for a key the first one lacks.
    write("[User]\nLanguage=0\nlanguage=1\n[user]\nBeginner=0\n");
    const TimerSettings s = readSettings(path);
    EXPECT_FALSE(s.russian);
    EXPECT_TRUE(s.beginner); // only in the second section of the name
}

TEST_F(SettingsFile, WhatIsNoRegularFileIsNeitherReadNorReplaced)
{
    // A FIFO must not hang the program, neither at start-up nor at close.
    ASSERT_EQ(mkfifo(QFile::encodeName(path).constData(), 0644), 0);
    // Opening a FIFO for reading normally waits until somebody opens it for writing, and nobody
    // does here, so a plain open would hang the test instead of failing it.
    EXPECT_EQ(readSettings(path), TimerSettings{});
    EXPECT_THROW(writeSettings(path, TimerSettings{}), EIniFileException);
    // Had the write put a new file in the FIFO's place, isFile() would be true and isSymLink()
    // false, and this would fail.
    EXPECT_TRUE(QFileInfo(path).isSymLink() || !QFileInfo(path).isFile());
}

TEST_F(SettingsFile, AFailedWriteLeavesTheOldFileByteForByteAndNoTemporaryFile)
{
    // The 200 bytes of filler make sure that the rewritten file is well over the limit of 100 set
    // below, whatever the settings take.
    const QByteArray old = "; mine\n" + Sample + "; " + QByteArray(200, 'x') + "\n";
    write(old);
    TimerSettings changed;
    changed.pda = 300;
    {
        // Kept in a block of its own so that the limit's object is gone before the checks that
        // follow. ADD_FAILURE, unlike FAIL, lets those checks run even if the write was reported
        // as done.
        const FileSizeLimit full(100); // less than the file needs
        try {
            writeSettings(path, changed);
            ADD_FAILURE() << "a write to a full disk was reported as done";
        } catch (const EIniFileException& e) {
            EXPECT_EQ(e.message(),
                      "Unable to write to " + path + ": " + qt_error_string(EFBIG) + ".");
        }
    }
    EXPECT_EQ(contents(), old);
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries),
              QStringList{SettingsFileName});
}

TEST_F(SettingsFile, AReadOnlyFolderOrUnreadableFileIsLeftAloneForAnOrdinaryUser)
{
    if (geteuid() == 0)
        GTEST_SKIP()
            << "permissions mean nothing to root; run again as nobody by unit.for_an_ordinary_user";
    write(Sample);
    // A read-only folder: the file cannot be replaced.
    ASSERT_TRUE(
        QFile::setPermissions(folder.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    // The file can still be read, and Sample holds the default values, so equality with
    // TimerSettings{} is what a successful read gives here too.
    EXPECT_EQ(readSettings(path), TimerSettings{});
    EXPECT_THROW(writeSettings(path, TimerSettings{}), EIniFileException);
    // Write permission has to come back before the test ends, or QTemporaryDir could not remove
    // the file from its folder.
    ASSERT_TRUE(QFile::setPermissions(
        folder.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
    EXPECT_EQ(contents(), Sample);
    // A file that cannot be read is not written afresh: what it holds would be lost.
    ASSERT_TRUE(QFile::setPermissions(path, QFileDevice::WriteOwner));
    EXPECT_THROW(writeSettings(path, TimerSettings{}), EIniFileException);
    // contents() opens the file for reading, so the permission is needed again before the bytes
    // can be compared.
    ASSERT_TRUE(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
    EXPECT_EQ(contents(), Sample);
}

} // namespace

// PanelIcon is left out of the file until it has been switched on, so a file from before then
// stays equal to Sample. From then on the key remains: switching it off writes PanelIcon=0 behind
// Sounds and does not take the line away.
TEST_F(SettingsFile, ThePanelIconSwitchIsWrittenAmongTheSwitchesOnlyOnceSet)
{
    write(Sample);
    TimerSettings settings = readSettings(path);
    EXPECT_FALSE(settings.panelIcon);
    writeSettings(path, settings);
    EXPECT_EQ(contents(), Sample);

    settings.panelIcon = true;
    writeSettings(path, settings);
    EXPECT_EQ(contents(), QByteArray(Sample).replace("Sounds=0\n", "Sounds=0\nPanelIcon=1\n"));
    EXPECT_TRUE(readSettings(path).panelIcon);

    settings.panelIcon = false;
    writeSettings(path, settings);
    EXPECT_EQ(contents(), QByteArray(Sample).replace("Sounds=0\n", "Sounds=0\nPanelIcon=0\n"));
}

TEST_F(SettingsFile, TheStrapChosenHasASectionOfItsOwnOnceChosenAndOnlyAnAddressNamesOne)
{
    write("[User]\nLanguage=0\n");
    TimerSettings settings = readSettings(path);
    writeSettings(path, settings);
    EXPECT_FALSE(contents().contains("Heart rate")) << contents().data();

    settings.strapAddress = "C0:FF:EE:12:34:56";
    // Kept as they are, the line ends would cut the name off after its first line and begin a
    // second [User] section. Each is written as a blank instead, so the whole name reads back as
    // one line.
    settings.strapName = "Polar H10\n[User]\nLanguage=1";
    writeSettings(path, settings);
    // A name a strap gave itself stays on its line.
    EXPECT_TRUE(contents().contains(
        "[Heart rate]\nStrap=C0:FF:EE:12:34:56\nStrapName=Polar H10 [User] Language=1\n"))
        << contents().data();
    EXPECT_FALSE(readSettings(path).russian);
    EXPECT_EQ(readSettings(path).strapName, "Polar H10 [User] Language=1");

    // In turn: a pair too few, a digit that is not hexadecimal, dashes for colons, a pair too
    // many, and no address at all. A refused address takes the name with it, so no name is left
    // without a strap.
    for (const char* address : {"C0:FF:EE:12:34", "C0:FF:EE:12:34:5G", "C0-FF-EE-12-34-56",
                                "C0:FF:EE:12:34:56:78", "../../etc"}) {
        write(QByteArray("[Heart rate]\nStrap=") + address + "\nStrapName=Polar\n");
        EXPECT_EQ(readSettings(path).strapAddress, "") << address;
        EXPECT_EQ(readSettings(path).strapName, "") << address;
    }
    // None chosen since: the section says so.
    write("[Heart rate]\nStrap=C0:FF:EE:12:34:56\n");
    // An address without a StrapName line is valid, and the address then serves as the name.
    settings = readSettings(path);
    EXPECT_EQ(settings.strapName, "C0:FF:EE:12:34:56");
    // Only the address is cleared; strapName still holds the text read above. The write must empty
    // both lines all the same, since a name counts only along with an address.
    settings.strapAddress.clear();
    writeSettings(path, settings);
    EXPECT_TRUE(contents().contains("[Heart rate]\nStrap=\nStrapName=\n")) << contents().data();
}
