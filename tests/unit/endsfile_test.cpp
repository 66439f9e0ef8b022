// SPDX-FileCopyrightText: 2026 Zelvan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "../common/printqstring.h"
#include "journal/journalformat.h"
#include "programmes/endsfile.h"

namespace {

const QDate Today(2027, 1, 10);

QDateTime at(const char* text)
{
    return QDateTime::fromString(QString::fromLatin1(text), Qt::ISODate);
}

std::string line(const char* start, int rad, const char* programme, int acts = 30)
{
    return std::string(start) + ",beginner," + std::to_string(rad) + ",7,600," +
           std::to_string(acts) + ",,stop,10," + std::to_string(rad) + "," + programme + "\n";
}

// A journal on the disk, as the program and the user leave it.
class Journal : public testing::Test
{
protected:
    void write(const std::string& text, QIODevice::OpenMode mode = QIODevice::WriteOnly)
    {
        QFile file(path);
        ASSERT_TRUE(file.open(mode));
        file.write(text.data(), qint64(text.size()));
    }
    void append(const std::string& text) { write(text, QIODevice::Append); }
    EndsReading read(std::optional<KeptEnds> kept)
    {
        return readEndsOn(std::move(kept), path, Today);
    }

    QTemporaryDir folder;
    QString path = folder.filePath("journal.csv");
    const std::string header = std::string(JournalHeader) + "\n";
};

TEST(EndsFile, KeepsEveryNameWholeAndIsBelievedOnlyWithItsMark)
{
    const KeptEnds kept{
        {{QStringLiteral("Evening, \"long\""), {14, at("2027-01-01T08:00:00+03:00")}},
         {QStringLiteral("Two\nlines"), {20, at("2027-01-02T08:00:00Z")}},
         {QStringLiteral("Утро"), {8, at("2027-01-03T08:00:00-05:30")}}},
        {1234, QByteArray(64, 'a')}};
    EXPECT_EQ(parseEndsFile(endsFileText(kept)), kept);
    EXPECT_EQ(endsFileText({{{QStringLiteral("a,b"), {3, at("2027-01-01T08:00:00Z")}}},
                            {7, QByteArray(64, 'f')}}),
              "journal,7," + std::string(64, 'f') +
                  "\nrad_seconds,start,programme\n3,2027-01-01T08:00:00+00:00,\"a,b\"\n");

    // Nothing says how far into the journal it reaches: it is not to be believed.
    const std::string hash(64, '0');
    for (const std::string& text :
         {std::string(), std::string("rad_seconds,start,programme\n"),
          std::string("rad_seconds,programme\n14,Path\n"),
          "journal,-1," + hash + "\nrad_seconds,start,programme\n",
          "journal,12," + hash.substr(1) + "\nrad_seconds,start,programme\n",
          "journal,12," + std::string(64, 'G') + "\nrad_seconds,start,programme\n",
          "journal,12," + hash + "\n"})
        EXPECT_FALSE(parseEndsFile(text)) << text;

    // A hand-edited file: what reads is kept, the rest left out. So is a name that would not be
    // read back as written: bytes that are not UTF-8, each a replacement character of three once
    // read, grow it past the longest quoted field a reader takes.
    const std::optional<KeptEnds> edited = parseEndsFile(
        "journal,12," + hash + "\r\nrad_seconds,start,programme\r\n" +
        "4,2027-01-01T08:00:00Z,\"a," + std::string(2000, '\xff') + "\"\n" +
        "12,2027-01-01T08:00:00+00:00,Plain\r\nx,2027-01-01T08:00:00Z,Bad\n"
        "86400,2027-01-01T08:00:00Z,Long\n5,yesterday,Undated\n5,2027-01-01T08:00:00Z,\n"
        "7,2027-01-01T08:00:00Z,\"Unclosed\n9,2027-01-01T09:00:00Z,Last");
    ASSERT_TRUE(edited);
    EXPECT_EQ(edited->mark, (JournalMark{12, QByteArray::fromStdString(hash)}));
    EXPECT_EQ(edited->ends,
              (ProgrammeEnds{{QStringLiteral("Plain"), {12, at("2027-01-01T08:00:00Z")}},
                             {QStringLiteral("Last"), {9, at("2027-01-01T09:00:00Z")}}}));
    EXPECT_EQ(parseEndsFile(endsFileText(*edited)), edited);
}

TEST_F(Journal, WhatIsKeptIsReadOnFromItsMarkAndTheJournalReadWholeWhereItCannotBeBelieved)
{
    write(header + line("2027-01-01T08:00:00+00:00", 16, "Path") +
          line("2027-01-01T09:00:00+00:00", 20, "Other"));
    const EndsReading first = read(std::nullopt);
    EXPECT_TRUE(first.changed);
    EXPECT_EQ(first.kept.ends,
              (ProgrammeEnds{{QStringLiteral("Path"), {16, at("2027-01-01T08:00:00Z")}},
                             {QStringLiteral("Other"), {20, at("2027-01-01T09:00:00Z")}}}));
    EXPECT_EQ(first.kept.mark.bytes, QFileInfo(path).size());
    // Nothing new: nothing to write.
    const EndsReading again = read(first.kept);
    EXPECT_FALSE(again.changed);
    EXPECT_EQ(again.kept, first.kept);

    // What is kept is believed up to its mark (here it says other than the journal, which only
    // a rename does), and what was added since is read on: another instance's exercise whose line
    // came after the file was last written, and a line still being written, which is not yet one.
    KeptEnds renamed = first.kept;
    renamed.ends.erase(QStringLiteral("Path"));
    renamed.ends[QStringLiteral("Renamed")] = {16, at("2027-01-01T08:00:00Z")};
    append(line("2027-01-02T08:00:00+00:00", 22, "Other") + "2027-01-02T09:00:00+00:00,beg");
    const EndsReading readOn = read(renamed);
    EXPECT_TRUE(readOn.changed);
    EXPECT_EQ(readOn.kept.ends,
              (ProgrammeEnds{{QStringLiteral("Renamed"), {16, at("2027-01-01T08:00:00Z")}},
                             {QStringLiteral("Other"), {22, at("2027-01-02T08:00:00Z")}}}));
    EXPECT_EQ(readOn.kept.mark.bytes, QFileInfo(path).size() - 29);
    // Its line whole: it is read on from the mark, never taken twice.
    append("inner,12,7,600,30,,stop,10,12,Path\n");
    const EndsReading finished = read(readOn.kept);
    EXPECT_EQ(finished.kept.ends.at(QStringLiteral("Path")).radSeconds, 12);
    EXPECT_EQ(finished.kept.mark.bytes, QFileInfo(path).size());

    // Another journal at the path, one cut back, or one written over before the mark: read
    // whole, and the rename with it is gone, as the journal never held it.
    for (const std::string& other : {header + line("2027-01-01T08:00:00+00:00", 16, "Path"),
                                     header + line("2027-01-01T08:00:00+00:00", 16, "Path") +
                                         line("2027-01-01T09:00:00+00:00", 20, "Other") +
                                         line("2027-01-02T08:00:00+00:00", 22, "Other") +
                                         line("2027-01-02T09:00:00+00:00", 13, "Path")}) {
        write(other);
        const EndsReading whole = read(finished.kept);
        EXPECT_TRUE(whole.changed);
        EXPECT_FALSE(whole.kept.ends.count(QStringLiteral("Renamed"))) << other;
        EXPECT_EQ(whole.kept.mark.bytes, qint64(other.size()));
    }
    // Gone: nothing ended anywhere.
    QFile::remove(path);
    const EndsReading gone = read(finished.kept);
    EXPECT_TRUE(gone.changed);
    EXPECT_TRUE(gone.kept.ends.empty());
}

} // namespace
