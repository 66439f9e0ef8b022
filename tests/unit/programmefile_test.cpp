// SPDX-FileCopyrightText: 2026 Zelvan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <tuple>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <map>

#include <unistd.h>

#include "../common/filesizelimit.h"
#include "../common/printqstring.h"
#include "core/exception.h"
#include "programmes/programmefile.h"
#include "programmes/programmename.h"
#include "programmes/programmeshelf.h"
#include "texts/texttable.h"

namespace {

// A whole programme file, every key of it in range.
const std::string Whole = "; mailed by a friend\n"
                          "[Programme]\nName=Evening path\nStart=1\nStepBack=2\n"
                          "Since=2027-01-01T08:00:00+03:00\n"
                          "[Timer settings]\nPDA=14\nExhalationTime=9\n"
                          "[User]\nBeginner=0\n"
                          "[Switches]\nSounds=1\n"
                          "[Session]\nUnit=2\nAmount=40\n"
                          "[Lengthening]\nStep=1\nEveryActs=5\nTarget=60\n";

// The value that parsing `Whole` must give, built by hand so that the parser is not checked
// against itself. `Since` is written there as 08:00 at +03:00 and here as 05:00 UTC; QDateTime
// compares the moment, so the two are equal. Each call returns a fresh copy, which the tests
// change freely.
Programme wholeProgramme()
{
    Programme programme;
    programme.name = QStringLiteral("Evening path");
    programme.start = ProgrammeStart::WhereEnded;
    programme.stepBackSeconds = 2;
    programme.since = QDateTime::fromString(QStringLiteral("2027-01-01T05:00:00Z"), Qt::ISODate);
    programme.practice = {PracticeMode::Experienced, 14,  9, {SessionLength::Unit::Acts, 40},
                          Lengthening{1, 5, 60},     true};
    return programme;
}

// `Whole` with the line of `key` replaced by `line`, or taken out where `line` is empty.
std::string withLine(const std::string& key, const std::string& line)
{
    std::string text = Whole;
    // The newline before the key and the `=` after it pin the match to a whole key at the start of
    // a line: `Step` does not find `StepBack=2`. The + 1 steps over that newline. The key has to
    // be one that `Whole` holds, as a failed search gives npos, and npos + 1 is 0, the start of
    // the first line.
    const std::size_t at = text.find("\n" + key + "=") + 1;
    const std::size_t end = text.find('\n', at);
    // The length counts the line's own newline, so taking a line out leaves no blank one behind,
    // and a replacement brings its newline with it.
    text.replace(at, end - at + 1, line.empty() ? "" : line + "\n");
    return text;
}

// Each row spoils one key of a file that is otherwise whole, and the result is compared as a whole
// programme. That shows two things at once: the spoilt key falls to its default, and its
// neighbours keep their values.
TEST(ProgrammeFile, ReadsEveryValueAndTakesEachDefaultWhereAKeyIsMissingOrOutOfRange)
{
    const ProgrammeReading whole = parseProgramme(Whole);
    ASSERT_TRUE(whole.programme);
    EXPECT_EQ(*whole.programme, wholeProgramme());

    // Held against the PDA rows at the end of the test: the 10 they expect is what a programme has
    // before anything is read into it.
    const Programme defaults;
    struct Row
    {
        const char* key;
        const char* line; // empty: the key missing
        // What the programme read then differs from the whole one in.
        std::function<void(Programme&)> change;
    };
    const auto sessionOff = [](Programme& p) { p.practice.length = {}; };
    const auto lengtheningOff = [](Programme& p) { p.practice.lengthening = {}; };
    // A missing key and an unusable value must end alike: PDA taken out, PDA=86400 and PDA=ten all
    // give a RAD of 10.
    const Row rows[] = {
        {"Start", "", [](Programme& p) { p.start = ProgrammeStart::OwnRad; }},
        {"Start", "Start=2", [](Programme& p) { p.start = ProgrammeStart::OwnRad; }},
        {"StepBack", "", [](Programme& p) { p.stepBackSeconds = 0; }},
        {"StepBack", "StepBack=-1", [](Programme& p) { p.stepBackSeconds = 0; }},
        {"PDA", "", [](Programme& p) { p.practice.radSeconds = 10; }},
        {"PDA", "PDA=86400", [](Programme& p) { p.practice.radSeconds = 10; }},
        {"PDA", "PDA=ten", [](Programme& p) { p.practice.radSeconds = 10; }},
        {"ExhalationTime", "", [](Programme& p) { p.practice.periodSeconds = 7; }},
        {"ExhalationTime", "ExhalationTime=-5", [](Programme& p) { p.practice.periodSeconds = 7; }},
        {"Beginner", "", [](Programme& p) { p.practice.mode = PracticeMode::Beginner; }},
        {"Sounds", "Sounds=on", [](Programme& p) { p.practice.sounds = false; }},
        // The session's and the lengthening's values go together: one wrong, the whole is off.
        {"Unit", "", sessionOff},
        {"Amount", "Amount=10000", sessionOff},
        {"Unit", "Unit=3", sessionOff},
        {"Step", "Step=61", lengtheningOff},
        {"EveryActs", "EveryActs=0", lengtheningOff},
        {"Target", "", lengtheningOff},
        {"Since", "Since=yesterday", [](Programme& p) { p.since = {}; }},
    };
    for (const Row& row : rows) {
        const ProgrammeReading reading = parseProgramme(withLine(row.key, row.line));
        ASSERT_TRUE(reading.programme) << row.key << " " << row.line;
        Programme expected = wholeProgramme();
        row.change(expected);
        // A default taken in place of a value is not silent: the programme is still given, but
        // marked as read in part.
        expected.partlyRead = true;
        EXPECT_EQ(*reading.programme, expected) << row.key << " '" << row.line << "'";
    }
    // A hexadecimal value reads as timer.ini's do; a boolean takes any number.
    const ProgrammeReading hex = parseProgramme(withLine("PDA", "PDA=$1E"));
    ASSERT_TRUE(hex.programme);
    // $1E is 1 * 16 + 14 = 30, a value in range, so nothing was defaulted and the programme counts
    // as whole.
    EXPECT_EQ(hex.programme->practice.radSeconds, 30);
    EXPECT_FALSE(hex.programme->partlyRead);
    EXPECT_EQ(defaults.practice.radSeconds, 10);
    // A programme made by hand says nothing of when it was made, and is whole without it.
    const ProgrammeReading byHand = parseProgramme(withLine("Since", ""));
    ASSERT_TRUE(byHand.programme);
    EXPECT_FALSE(byHand.programme->since.isValid());
    // Compare the row with Since=yesterday: a moment that is there but cannot be read marks the
    // programme as partly read, while one left out does not.
    EXPECT_FALSE(byHand.programme->partlyRead);
}

// A lead-in is kept in a section of its own, written only where there is one: a programme saved
// before there were any reads whole without it.
TEST(ProgrammeFile, KeepsItsLeadInWhereItHasOne)
{
    // The first row spells out std::tuple because it settles the element type of the list; the
    // braces after it convert to that type. Seconds=0 and Seconds=61 both end at 0, and partlyRead
    // alone tells a chosen zero from a refused value.
    for (const auto& [line, seconds, partly] : {std::tuple{"Seconds=5", 5, false},
                                                {"Seconds=0", 0, false},
                                                {"Seconds=61", 0, true},
                                                {"Seconds=three", 0, true}}) {
        // `Whole` ends in a newline and has no such section, so the header appended here starts a
        // line of its own and is the sole source of the lead-in.
        const ProgrammeReading reading = parseProgramme(Whole + "[Lead-in]\n" + line + "\n");
        ASSERT_TRUE(reading.programme) << line;
        EXPECT_EQ(reading.programme->practice.leadInSeconds, seconds) << line;
        EXPECT_EQ(reading.programme->partlyRead, partly) << line;
    }
    Programme programme = wholeProgramme();
    // With a lead-in of zero the section is left out altogether, rather than written as Seconds=0.
    EXPECT_EQ(withProgramme({}, programme).find("Lead-in"), std::string::npos);
    programme.practice.leadInSeconds = 4;
    const std::string written = withProgramme({}, programme);
    EXPECT_NE(written.find("[Lead-in]\nSeconds=4\n"), std::string::npos) << written;
    // Reading back what was just written closes the circle: the section is found again, and no
    // other value was changed by adding it.
    EXPECT_EQ(parseProgramme(written).programme, programme);
}

// A refused file gives no programme and one reason, and the reason for a bad name is the one
// whyProgrammeNameRefused gives for it. That function returns nothing for a name that may be used,
// hence the EXPECT_FALSE on the good names.
TEST(ProgrammeFile, AFileThatIsNoProgrammeSaysWhyAndANameMustBeOneAProgrammeMayHave)
{
    struct Row
    {
        const char* what;
        std::string bytes;
        int why;
    };
    // The first row gives its length because the text holds a zero byte, at which a plain C string
    // would end: 12 bytes for the section line, 6 for `Name=A`, then the zero, `B` and the newline
    // make 21. In the second, 0xC3 opens a two-byte UTF-8 sequence that 0x28 cannot complete. The
    // letter is sound UTF-8, so it fails later, for having no name.
    const Row rows[] = {
        {"binary", std::string("[Programme]\nName=A\0B\n", 21), TextOffset::NotAProgrammeFile},
        {"not UTF-8", "[Programme]\nName=\xC3\x28\n", TextOffset::NotAProgrammeFile},
        {"not INI", "Hello, this is a letter.\n", TextOffset::ProgrammeNoName},
        {"no name", withLine("Name", ""), TextOffset::ProgrammeNoName},
        {"empty name", withLine("Name", "Name="), TextOffset::ProgrammeNameEmpty},
        {"a slash", withLine("Name", "Name=../../etc/passwd"), TextOffset::ProgrammeNameBadChar},
        {"a backslash", withLine("Name", "Name=a\\b"), TextOffset::ProgrammeNameBadChar},
        {"dots", withLine("Name", "Name=.."), TextOffset::ProgrammeNameDots},
        {"a control character", withLine("Name", "Name=a\tb"), TextOffset::ProgrammeNameBadChar},
        {"300 characters", withLine("Name", "Name=" + std::string(300, 'x')),
         TextOffset::ProgrammeNameTooLong},
    };
    for (const Row& row : rows) {
        const ProgrammeReading reading = parseProgramme(row.bytes);
        EXPECT_FALSE(reading.programme) << row.what;
        EXPECT_EQ(reading.why, EFileError::Reason(row.why)) << row.what;
    }
    // Names a programme may have: any language, quotes and commas, a hundred characters.
    for (const QString& name : {QStringLiteral("Вечер, \"длинный\""), QString(100, u'я'),
                                QStringLiteral("a..b"), QStringLiteral("1")})
        EXPECT_FALSE(whyProgrammeNameRefused(name)) << name.toStdString();
    EXPECT_EQ(whyProgrammeNameRefused(QStringLiteral(" padded")), TextOffset::ProgrammeNameBlanks);
    // QString(QChar(0)) is a string of one character, U+0000, not an empty string, so the reason
    // is the bad character.
    EXPECT_EQ(whyProgrammeNameRefused(QString(QChar(0))), TextOffset::ProgrammeNameBadChar);
    EXPECT_EQ(whyProgrammeNameRefused(QStringLiteral("two\nlines")),
              TextOffset::ProgrammeNameBadChar);
    // Characters drawn as nothing: a name of them alone shows as a blank entry, and a byte-order
    // mark at a name's start is lost on its way through the toolkit, so that the name written
    // back would no longer read.
    for (const char16_t c : {u'\u200B', u'\uFEFF', u'\u200F', u'\u2060', u'\u3164', u'\u2800'}) {
        // Each character is tried alone and then in the middle of a word, so the refusal cannot
        // rest on the name looking blank or on where the character stands.
        EXPECT_EQ(whyProgrammeNameRefused(QString(QChar(c))), TextOffset::ProgrammeNameBadChar)
            << int(c);
        EXPECT_EQ(
            whyProgrammeNameRefused(QStringLiteral("Even") + QChar(c) + QStringLiteral("ing")),
            TextOffset::ProgrammeNameBadChar)
            << int(c);
    }
    // 0xD800 is the first half of a surrogate pair, and `x` is no second half. Such a string has
    // no UTF-8 form, so it could not be written to the file and read back the same.
    EXPECT_EQ(whyProgrammeNameRefused(QString(QChar(0xD800)) + QStringLiteral("x")),
              TextOffset::ProgrammeNameBadChar);
    // EF BB BF is the byte-order mark in UTF-8. With two of them, one is still there even if the
    // toolkit drops the first.
    const std::string marked = withLine("Name", "Name=\xEF\xBB\xBF\xEF\xBB\xBF programme");
    EXPECT_EQ(parseProgramme(marked).why, EFileError::Reason(TextOffset::ProgrammeNameBadChar));
    // With a single mark, dropping it would leave the acceptable name `Evening`, yet the file must
    // still be refused. The literal is cut in two because `E` is a hexadecimal digit and would
    // otherwise be taken into the \xBF escape.
    EXPECT_EQ(parseProgramme(withLine("Name", "Name=\xEF\xBB\xBF"
                                              "Evening"))
                  .why,
              EFileError::Reason(TextOffset::ProgrammeNameBadChar));
}

TEST(ProgrammeFile, ItsFileNameNamesNoOtherFolderAndNoFileTakenAlready)
{
    struct Row
    {
        QString name;
        QString base;
    };
    // A run of characters unfit for a file name becomes one space, and none is left at the ends:
    // the comma, blank and quote after the first Russian word give a single space, and the closing
    // quote vanishes. A name with nothing left falls back to `programme`, and a hundred letters
    // are cut to 64.
    const Row rows[] = {
        {QStringLiteral("Evening path"), QStringLiteral("Evening path")},
        {QStringLiteral("Вечер, \"длинный\""), QStringLiteral("Вечер длинный")},
        {QStringLiteral("a..b"), QStringLiteral("a b")},
        {QStringLiteral("*?<>|:"), QStringLiteral("programme")},
        {QString(100, u'x'), QString(64, u'x')},
    };
    for (const Row& row : rows)
        EXPECT_EQ(programmeFileBase(row.name), row.base);
    QTemporaryDir folder;
    const QDir dir(folder.path());
    EXPECT_EQ(newProgrammePath(folder.path(), QStringLiteral("a/b")), dir.filePath("a b.ini"));
    // Opening for writing creates an empty file, and the temporary QFile closes it at the end of
    // the statement. `a/b` and `a b` share the base `a b`, so the next path asked for has to step
    // aside to `a b-2.ini`.
    QFile(dir.filePath("a b.ini")).open(QIODevice::WriteOnly);
    EXPECT_EQ(newProgrammePath(folder.path(), QStringLiteral("a b")), dir.filePath("a b-2.ini"));
}

TEST(ProgrammeFile, IsWrittenWholeKeepingWhatElseItHoldsOrLeftAsItWas)
{
    QTemporaryDir folder;
    const QString path = QDir(folder.path()).filePath("evening.ini");
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // The file starts with another PDA, and with a comment line at its top that belongs to no
        // key: the write has to change the first and keep the second.
        file.write(withLine("PDA", "PDA=1 ; a note").c_str());
    }
    Programme programme = wholeProgramme();
    programme.name = QStringLiteral("Renamed, \"quoted\"");
    writeProgrammeFile(path, programme);
    const ProgrammeReading reading = readProgrammeFile(path, false);
    ASSERT_TRUE(reading.programme);
    // The reader fills in the path it read from. The programme written had none, so the expected
    // value takes it here, before the comparison.
    programme.path = path;
    EXPECT_EQ(*reading.programme, programme);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    EXPECT_TRUE(bytes.startsWith("; mailed by a friend\n[Programme]\nName=Renamed, \"quoted\"\n"));
    // An open QFile cannot be opened again. Closing it lets the same object read, after the failed
    // write, whatever file then stands at the path.
    file.close();

    // A full disk: the file keeps every byte it had.
    {
        const FileSizeLimit full(16);
        // The new name makes the bytes to be written differ from those on the disk, so a write
        // that got through, wholly or in part, would show in the comparison below.
        programme.name = QStringLiteral("Lost");
        EXPECT_THROW(writeProgrammeFile(path, programme), EFileError);
    }
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), bytes);
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{"evening.ini"});
}

TEST(ProgrammeFile, AReadOnlyFolderFailsTheWriteAndLosesNothingForAnOrdinaryUser)
{
    if (geteuid() == 0)
        GTEST_SKIP()
            << "permissions mean nothing to root; run again as nobody by unit.for_an_ordinary_user";
    QTemporaryDir folder;
    const QString path = QDir(folder.path()).filePath("evening.ini");
    writeProgrammeFile(path, wholeProgramme());
    const ProgrammeReading before = readProgrammeFile(path, false);
    // Without the write permission a folder can still be listed and its files read, but no entry
    // in it can be created, replaced or removed. The file itself stays writable, and writing the
    // programme must fail all the same.
    ASSERT_TRUE(
        QFile::setPermissions(folder.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    Programme renamed = wholeProgramme();
    renamed.name = QStringLiteral("Renamed");
    EXPECT_THROW(writeProgrammeFile(path, renamed), EFileError);
    EXPECT_THROW(writeProgrammeFile(QDir(folder.path()).filePath("new.ini"), renamed), EFileError);
    // Given back so that QTemporaryDir can delete the folder's contents when the test ends.
    ASSERT_TRUE(QFile::setPermissions(
        folder.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
    EXPECT_EQ(readProgrammeFile(path, false).programme, before.programme);
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{"evening.ini"});
}

TEST(ProgrammeShelf, ListsTheShippedThenTheUsersOwnEachNameOnceAndSetsAsideWhatHoldsNone)
{
    QTemporaryDir shipped;
    QTemporaryDir user;
    // The length is passed along because d.ini holds zero bytes. An ASSERT inside the lambda
    // leaves the lambda alone, not the test, and needs it to return void.
    const auto put = [](const QTemporaryDir& folder, const char* file, const std::string& bytes) {
        QFile out(QDir(folder.path()).filePath(file));
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(bytes.data(), qint64(bytes.size()));
    };
    put(shipped, "path.ini", Whole);
    put(user, "a.ini", withLine("Name", "Name=Mine"));
    put(user, "b.ini", withLine("Name", "Name=Mine"));
    put(user, "c.ini", Whole);
    // The length, 6, keeps the two zero bytes at the end; the literal is split because the `E` of
    // ELF would be read as part of the \x7f escape.
    put(user, "d.ini",
        std::string("\x7f"
                    "ELF\0\0",
                    6));
    // One byte over the largest size allowed. The file has no name either, so the reason expected
    // below shows that the size is what gets reported.
    put(user, "e.ini", std::string(LargestProgrammeFile + 1, ';'));
    put(user, "notes.txt", Whole);
    QDir(user.path()).mkdir("folder.ini");

    const ProgrammeShelf shelf = readProgrammeShelf(shipped.path(), user.path());
    ASSERT_EQ(shelf.programmes.size(), 2u);
    EXPECT_EQ(shelf.programmes[0].name, "Evening path");
    EXPECT_TRUE(shelf.programmes[0].shipped);
    EXPECT_EQ(shelf.programmes[1].name, "Mine");
    EXPECT_FALSE(shelf.programmes[1].shipped);
    EXPECT_EQ(shelf.find("Mine")->path, QDir(user.path()).filePath("a.ini"));
    EXPECT_FALSE(shelf.find("mine"));
    // The four are b, c, d and e, in the order of their file names. notes.txt and the folder named
    // folder.ini are in neither list: they are passed over, not reported.
    ASSERT_EQ(shelf.broken.size(), 4u);
    EXPECT_EQ(shelf.broken[0].fileName, "b.ini");
    EXPECT_EQ(shelf.broken[0].sameNameAs, "a.ini");
    EXPECT_EQ(shelf.broken[1].fileName, "c.ini");
    // The shipped folder is taken first, so its programme keeps the name and the user's file of
    // the same name is set aside, pointing to the file that holds it.
    EXPECT_EQ(shelf.broken[1].sameNameAs, "path.ini");
    EXPECT_EQ(shelf.broken[2].why, EFileError::Reason(TextOffset::NotAProgrammeFile));
    EXPECT_EQ(shelf.broken[3].why, EFileError::Reason(EFileError::TooLarge{LargestProgrammeFile}));

    const ProgrammeShelf none = readProgrammeShelf(shipped.filePath("gone"), user.filePath("gone"));
    EXPECT_TRUE(none.programmes.empty());
    EXPECT_TRUE(none.broken.empty());
}

} // namespace

// Every programme that comes with the program reads whole. Finding your RAD, breathed to its
// length, goes through each RAD from 8 to 14 seconds for about two minutes.
TEST(ProgrammeFile, TheShippedProgrammesReadWholeAndFindingYourRadHoldsEachRadAboutTwoMinutes)
{
    const QDir shipped(QStringLiteral(ZELVAN_PROGRAM_DIR "/shipped-programmes"));
    const QStringList files = shipped.entryList({QStringLiteral("*.ini")}, QDir::Files);
    // Without this an empty or misplaced folder would let the loop below pass with nothing
    // checked.
    ASSERT_GE(files.size(), 4);
    std::optional<Programme> finding;
    for (const QString& file : files) {
        const ProgrammeReading read = readProgrammeFile(shipped.filePath(file), true);
        ASSERT_TRUE(read.programme) << file.toStdString();
        EXPECT_FALSE(read.programme->partlyRead) << file.toStdString();
        if (read.programme->name == "Finding your RAD")
            finding = read.programme;
    }
    ASSERT_TRUE(finding);
    EXPECT_EQ(finding->russianName, "Поиск своей ПДА");
    const Practice& practice = finding->practice;
    // The walk below takes the amount as a number of acts, which holds for this unit alone.
    ASSERT_EQ(practice.length.unit, SessionLength::Unit::Acts);
    // Seconds breathed at each RAD. The map is ordered by its key, so its first and last entries
    // are the smallest and the largest RAD reached.
    std::map<int, int> secondsAt;
    int rad = practice.radSeconds;
    for (long long act = 1; act <= practice.length.amount; ++act) {
        secondsAt[rad] += rad;
        // An act lasts as many seconds as its RAD, so it is counted before the rise that follows
        // it. riseAfter takes the number of acts done and gives nothing where there is no rise,
        // and then the RAD stays.
        rad = practice.lengthening.riseAfter(act, rad).value_or(rad);
    }
    EXPECT_EQ(secondsAt.begin()->first, 8);
    EXPECT_EQ(secondsAt.rbegin()->first, 14);
    // Seven different whole numbers from 8 to 14 (14 - 8 + 1 = 7) can only be all of them, so no
    // RAD was stepped over.
    EXPECT_EQ(secondsAt.size(), 7u);
    for (const auto& [at, seconds] : secondsAt) {
        // About two minutes is taken as 90 to 180 seconds, since whole acts seldom add up to 120:
        // at RAD 8 that admits 12 to 22 acts (96 to 176 seconds), at RAD 14 it admits 7 to 12 (98
        // to 168).
        EXPECT_GE(seconds, 90) << "RAD " << at;
        EXPECT_LE(seconds, 180) << "RAD " << at;
    }
}
