// SPDX-FileCopyrightText: 2026 Zelvan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include "../common/printqstring.h"
#include "journal/journalformat.h"
#include "programmes/startrad.h"

namespace {

JournalEntry exercise(const char* start, const char* programme, int radStart, int radEnd,
                      long long acts)
{
    JournalEntry entry;
    entry.start = QDateTime::fromString(QString::fromLatin1(start), Qt::ISODate);
    entry.radSeconds = radEnd;
    entry.radStartSeconds = radStart;
    entry.acts = acts;
    entry.programme = QString::fromUtf8(programme);
    return entry;
}

Programme whereEnded(int ownRad, int stepBack)
{
    Programme programme;
    programme.name = QStringLiteral("Path");
    programme.practice.radSeconds = ownRad;
    programme.start = ProgrammeStart::WhereEnded;
    programme.stepBackSeconds = stepBack;
    return programme;
}

TEST(StartRad, IsWhereTheProgrammesLastExerciseWithAWholeActEndedLessTheStepBack)
{
    struct Row
    {
        const char* what;
        std::vector<JournalEntry> journal;
        int stepBack;
        int begins;
    };
    const Row rows[] = {
        {"no exercise yet: its own RAD", {}, 0, 10},
        {"one of no whole act counts for nothing",
         {exercise("2027-01-01T08:00:00Z", "Path", 10, 11, 0)},
         0,
         10},
        {"lengthened: where it ended, not where it began",
         {exercise("2027-01-01T08:00:00Z", "Path", 10, 14, 30)},
         0,
         14},
        {"stopped in the middle: the RAD in force then",
         {exercise("2027-01-01T08:00:00Z", "Path", 10, 14, 30),
          exercise("2027-01-02T08:00:00Z", "Path", 14, 15, 3)},
         0,
         15},
        {"other programmes and none between",
         {exercise("2027-01-01T08:00:00Z", "Path", 10, 14, 30),
          exercise("2027-01-01T09:00:00Z", "Other", 20, 25, 30),
          exercise("2027-01-01T10:00:00Z", "", 30, 30, 30)},
         0,
         14},
        {"the last one of no whole act is passed over",
         {exercise("2027-01-01T08:00:00Z", "Path", 10, 14, 30),
          exercise("2027-01-02T08:00:00Z", "Path", 14, 16, 0)},
         0,
         14},
        {"the one that began last, whatever the order of the lines",
         {exercise("2027-01-02T08:00:00+03:00", "Path", 10, 12, 30),
          exercise("2027-01-01T08:00:00+03:00", "Path", 10, 18, 30)},
         0,
         12},
        {"less the step back", {exercise("2027-01-01T08:00:00Z", "Path", 10, 14, 30)}, 2, 12},
        {"never below its own RAD", {exercise("2027-01-01T08:00:00Z", "Path", 10, 11, 30)}, 5, 10},
        {"one ended below its own RAD begins at its own",
         {exercise("2027-01-01T08:00:00Z", "Path", 10, 6, 30)},
         0,
         10},
    };
    for (const Row& row : rows) {
        const ProgrammeEnds ends = programmeEndsIn(row.journal);
        const auto end = ends.find(QStringLiteral("Path"));
        const std::optional<int> ended =
            end == ends.end() ? std::nullopt : std::optional<int>(end->second);
        EXPECT_EQ(programmeStartRad(whereEnded(10, row.stepBack), ended), row.begins) << row.what;
    }
    // One that begins at its own RAD does so whatever its last exercise did.
    Programme own = whereEnded(10, 0);
    own.start = ProgrammeStart::OwnRad;
    EXPECT_EQ(programmeStartRad(own, 20), 10);
}

TEST(StartRad, TheFileOfWhereEachEndedKeepsEveryNameWholeAndSkipsWhatDoesNotRead)
{
    const ProgrammeEnds ends{{QStringLiteral("Evening, \"long\""), 14},
                             {QStringLiteral("Two\nlines"), 20},
                             {QStringLiteral("Утро"), 8}};
    EXPECT_EQ(parseProgrammeEnds(programmeEndsText(ends)), ends);
    EXPECT_EQ(programmeEndsText({{QStringLiteral("a,b"), 3}}),
              "rad_seconds,programme\n3,\"a,b\"\n");
    // A hand-edited file: what reads is kept, the rest left out.
    EXPECT_EQ(parseProgrammeEnds("rad_seconds,programme\r\n12,Plain\r\nx,Bad\n-1,Neg\n"
                                 "86400,Long\n5,\n7,\"Unclosed\n9,Last"),
              (ProgrammeEnds{{QStringLiteral("Plain"), 12}, {QStringLiteral("Last"), 9}}));
}

} // namespace
