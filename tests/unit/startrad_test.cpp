// SPDX-FileCopyrightText: 2026 Zelvan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include "../common/printqstring.h"
#include "journal/journalformat.h"
#include "programmes/startrad.h"

namespace {

// Checks at which RAD a programme's next exercise begins, given a journal. Two builders supply the
// inputs: journal entries, and a programme whose exercises go on from where the last one ended.
// For each table row the journal goes through takeInEnds into a ProgrammeEnds, and
// programmeStartRad reads that together with the programme. The checks after the table leave out
// the journal and hand programmeStartRad a ProgrammeEnds filled by hand.
JournalEntry exercise(const char* start, const char* programme, int radStart, int radEnd,
                      long long acts)
{
    JournalEntry entry;
    entry.start = QDateTime::fromString(QString::fromLatin1(start), Qt::ISODate);
    // The parameters run in order of time, the fields do not: 10, 14 stores 14 in radSeconds and
    // 10 in radStartSeconds.
    entry.radSeconds = radEnd;
    entry.radStartSeconds = radStart;
    entry.actsCompleted = acts;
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
    // The programme's own RAD is 10 in each row. Ended at 14 with a step back of 2, it begins at
    // 12; ended at 11 with a step back of 5, it would come to 6, so 10 holds. In the +03:00 row
    // the later exercise stands first, and taking the last line would give 18.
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
        // Made anew for each row: the rows share the name Path, so an end kept from one could
        // count in the next.
        ProgrammeEnds ends;
        takeInEnds(ends, row.journal);
        EXPECT_EQ(programmeStartRad(whereEnded(10, row.stepBack), ends), row.begins) << row.what;
    }
    const ProgrammeEnds ended{{QStringLiteral("Path"), {20, QDateTime(QDate(2027, 1, 2), {})}}};
    // One that begins at its own RAD does so whatever its last exercise did.
    Programme own = whereEnded(10, 0);
    own.start = ProgrammeStart::OwnRad;
    EXPECT_EQ(programmeStartRad(own, ended), 10);
    // A programme made after the exercises of its name was made anew: they were another's.
    Programme anew = whereEnded(10, 0);
    anew.since = QDateTime(QDate(2027, 1, 3), {});
    EXPECT_EQ(programmeStartRad(anew, ended), 10);
    // The boundary: a programme made at the very moment the end is dated still takes it up, and
    // begins at 20.
    anew.since = QDateTime(QDate(2027, 1, 2), {});
    EXPECT_EQ(programmeStartRad(anew, ended), 20);
}

} // namespace
