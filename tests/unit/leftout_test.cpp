// SPDX-FileCopyrightText: 2026 Zelvan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "journal/leftout.h"

namespace {

JournalEntry begunAt(const char* iso)
{
    JournalEntry entry;
    entry.start = QDateTime::fromString(QString::fromLatin1(iso), Qt::ISODate);
    return entry;
}

} // namespace

// An exercise is known by the moment it began, whatever offset its line or the file wrote it in;
// a line that is no moment (a hand edit, a cut, another file's) leaves nothing out, and loses
// nothing else.
TEST(LeftOut, KnowsAnExerciseByTheMomentItBeganAndPassesOverWhatIsNoMoment)
{
    const LeftOut read = parseLeftOut("start\r\n"
                                      "2027-01-02T10:00:00+03:00\r\n"
                                      "not a moment\n"
                                      "2027-13-01T00:00:00+00:00\n"
                                      "\n"
                                      "2027-01-03T08:00:00+00:00");
    EXPECT_EQ(read.starts.size(), 2u);
    EXPECT_TRUE(read.has(begunAt("2027-01-02T07:00:00Z")));
    EXPECT_TRUE(read.has(begunAt("2027-01-03T09:00:00+01:00")));
    EXPECT_FALSE(read.has(begunAt("2027-01-03T08:00:01Z")));
    EXPECT_EQ(leftOutText(read), "start\n2027-01-02T07:00:00+00:00\n2027-01-03T08:00:00+00:00\n");

    LeftOut changed = read;
    changed.set(begunAt("2027-01-02T07:00:00Z"), false);
    changed.set(begunAt("2027-01-04T07:00:00Z"), true);
    EXPECT_EQ(leftOutText(changed),
              "start\n2027-01-03T08:00:00+00:00\n2027-01-04T07:00:00+00:00\n");
}

// The file beside the journal, written whole and read back; one that is not there, not a file,
// or larger than any of ours leaves nothing out.
TEST(LeftOut, IsKeptBesideTheJournalAndAFileOfAnotherKindLeavesNothingOut)
{
    QTemporaryDir folder;
    const QString path = leftOutPathBeside(folder.filePath("journal.csv"));
    EXPECT_EQ(path, folder.filePath("history-left-out.csv"));
    EXPECT_TRUE(readLeftOut(path).starts.empty());
    LeftOut leftOut;
    leftOut.set(begunAt("2027-01-02T07:00:00Z"), true);
    ASSERT_FALSE(writeLeftOut(path, leftOut));
    EXPECT_EQ(readLeftOut(path).starts, leftOut.starts);

    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray("start\n2027-01-02T07:00:00+00:00\n")
                   .append(QByteArray(LargestLeftOutFile, '\n')));
    file.close();
    EXPECT_TRUE(readLeftOut(path).starts.empty());
    ASSERT_TRUE(QFile::remove(path));
    ASSERT_TRUE(QDir().mkdir(path));
    EXPECT_TRUE(readLeftOut(path).starts.empty());
    EXPECT_TRUE(writeLeftOut(path, leftOut));
}
