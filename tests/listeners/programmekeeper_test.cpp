// SPDX-FileCopyrightText: 2026 Zelvan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <future>

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTest>
#include <QTemporaryDir>

#include "../common/filesizelimit.h"
#include "../common/printqstring.h"
#include "journal/journalformat.h"
#include "programmes/endsfile.h"
#include "programmes/programmefile.h"
#include "programmes/programmekeeper.h"
#include "programmes/programmeshelf.h"
#include "texts/texttable.h"

namespace {

// The folders of a program and its user, with a lengthening programme shipped, and what the
// keeper asks for and says.
class Keeper : public testing::Test
{
protected:
    Keeper()
    {
        QDir(root.path()).mkdir("shipped");
        Programme path;
        path.name = QStringLiteral("Path");
        path.russianName = QStringLiteral("Путь");
        path.practice.radSeconds = 10;
        path.practice.lengthening = Lengthening::of(1, 2, 30);
        path.start = ProgrammeStart::WhereEnded;
        path.stepBackSeconds = 2;
        writeProgrammeFile(folders.shipped + "/path.ini", path);
    }

    void writeFile(const QString& path, const std::string& text)
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text.data(), qint64(text.size()));
    }
    QByteArray contents(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // An exercise of `programme` that went through `acts` and ended at `rad`, now: begun a minute
    // ago.
    static ExerciseSummary exercise(const char* programme, int rad, long long acts)
    {
        ExerciseSummary summary;
        summary.start = QDateTime::currentDateTime().addSecs(-60);
        summary.radSeconds = rad;
        summary.radStartSeconds = 10;
        summary.actsCompleted = acts;
        summary.durationSeconds = 60;
        summary.programme = QString::fromUtf8(programme);
        return summary;
    }
    // Made once the files are in place, as the program makes it at start-up.
    ProgrammeKeeper& keeper()
    {
        if (!m_keeper) {
            m_keeper = std::make_unique<ProgrammeKeeper>(folders);
            m_keeper->setLanguage(EnglishBase);
            QObject::connect(m_keeper.get(), &ProgrammeKeeper::practiceRequested,
                             [this](const Practice& practice) { asked.push_back(practice); });
            QObject::connect(m_keeper.get(), &ProgrammeKeeper::startRadChanged,
                             [this](int rad) { startRads.push_back(rad); });
            QObject::connect(m_keeper.get(), &ProgrammeKeeper::told,
                             [this](const QString& message) { told << message; });
        }
        return *m_keeper;
    }

    // Lines added to the journal, which is begun with its header where it is new.
    void journal(const std::string& lines)
    {
        QFile file(folders.journal);
        const bool fresh = !file.exists();
        ASSERT_TRUE(file.open(QIODevice::Append));
        file.write(((fresh ? std::string(JournalHeader) + "\n" : std::string()) + lines).c_str());
    }
    // The RAD the programme `name` begins at when chosen after the program's next start.
    int atNextStart(const char* name)
    {
        ProgrammeKeeper next(folders);
        int rad = -1;
        QObject::connect(&next, &ProgrammeKeeper::practiceRequested,
                         [&rad](const Practice& practice) { rad = practice.radSeconds; });
        next.choose(QString::fromUtf8(name));
        return rad;
    }
    // Saves `practice` as the programme `name`, as if an hour ago, so that the exercises the test
    // ends now began after it.
    void saveAnHourAgo(const char* name, ProgrammeStart start, const Practice& practice)
    {
        ASSERT_TRUE(keeper().save(QString::fromUtf8(name), start, 0, practice));
        Programme saved = *keeper().inForce();
        saved.since = saved.since.addSecs(-3600);
        writeProgrammeFile(saved.path, saved);
        keeper().refresh();
    }
    // Where each programme ended, as the file that keeps it says.
    std::map<QString, int> keptEnds()
    {
        std::map<QString, int> ends;
        if (const std::optional<KeptEnds> kept =
                parseEndsFile(contents(folders.ends).toStdString()))
            for (const auto& [name, end] : kept->ends)
                ends[name] = end.radSeconds;
        return ends;
    }

    QTemporaryDir root;
    ProgrammeKeeper::Folders folders{root.filePath("shipped"), root.filePath("programmes"),
                                     root.filePath("journal.csv"),
                                     root.filePath("programme-ends.csv")};
    std::vector<Practice> asked;
    std::vector<int> startRads;
    QStringList told;

private:
    std::unique_ptr<ProgrammeKeeper> m_keeper;
};

TEST_F(Keeper, AProgrammeChosenAsksForItsPracticeWhereItEndedAsTheJournalAloneSays)
{
    // Where it ended is not kept yet: the journal says, and is read once to keep it.
    writeFile(folders.journal,
              std::string(JournalHeader) + "\n" +
                  "2027-01-01T08:00:00+00:00,beginner,16,7,600,50,,stop,10,16,Path\n"
                  "2027-01-01T09:00:00+00:00,beginner,20,7,600,50,,stop,20,20,Other\n");
    QSignalSpy inForce(&keeper(), &ProgrammeKeeper::inForceChanged);
    EXPECT_TRUE(keeper().choose(QStringLiteral("Path")));
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].radSeconds, 14);
    EXPECT_EQ(asked[0].lengthening, Lengthening::of(1, 2, 30));
    ASSERT_EQ(inForce.count(), 1);
    EXPECT_EQ(inForce[0][0].toString(), "Path");
    EXPECT_EQ(keeper().list().inForce, "Path");
    EXPECT_FALSE(keeper().list().inForceIsUsers);
    EXPECT_EQ(keeper().text(), "Programme: Path, begins at 0:00:14");
    EXPECT_EQ(keptEnds(), (std::map<QString, int>{{"Other", 20}, {"Path", 16}}));
    keeper().setLanguage(RussianBase);
    EXPECT_EQ(keeper().text(), "Программа: Путь, начало с 0:00:14");
    EXPECT_EQ(keeper().list().programmes.at(0).shown, "Путь");
}

TEST_F(Keeper, AnExerciseOfTheProgrammeThatEndsMovesWhereItsNextBegins)
{
    keeper().choose(QStringLiteral("Path"));
    EXPECT_EQ(asked.at(0).radSeconds, 10);
    keeper().started();
    EXPECT_EQ(keeper().text(), "Programme: Path");
    // Lengthened to 18: the next begins 2 s below it, before its line is in the journal.
    keeper().ended(exercise("Path", 18, 20));
    EXPECT_EQ(startRads, std::vector<int>{16});
    EXPECT_EQ(keeper().text(), "Programme: Path, begins at 0:00:16");
    EXPECT_EQ(keptEnds(), (std::map<QString, int>{{"Path", 18}}));
    // One of no whole act, and one of another programme, move nothing.
    keeper().ended(exercise("Path", 25, 0));
    keeper().ended(exercise("Other", 25, 3));
    EXPECT_EQ(startRads, std::vector<int>{16});
    EXPECT_EQ(keptEnds(), (std::map<QString, int>{{"Other", 25}, {"Path", 18}}));
    // Another instance's end is kept too, though this one's comes last.
    journal("2027-01-01T08:00:00+00:00,beginner,22,7,600,50,,stop,10,22,Elsewhere\n");
    keeper().ended(exercise("Path", 19, 5));
    EXPECT_EQ(keptEnds(), (std::map<QString, int>{{"Elsewhere", 22}, {"Other", 25}, {"Path", 19}}));
    EXPECT_EQ(startRads, (std::vector<int>{16, 17}));
}

TEST_F(Keeper, WhereAProgrammeEndedIsTheJournalsWhateverTheFileThatKeepsItSays)
{
    const std::string path16 = "2027-01-01T08:00:00+00:00,beginner,16,7,600,50,,stop,10,16,Path\n";
    const std::string path20 = "2027-01-02T08:00:00+00:00,beginner,20,7,600,50,,stop,16,20,Path\n";
    journal(path16);
    // Empty, only its header, of an older shape, or made of another journal: read from the
    // journal, and made again.
    for (const std::string& kept :
         {std::string(), std::string("rad_seconds,start,programme\n"),
          std::string("rad_seconds,programme\n30,Path\n"),
          "journal,12," + std::string(64, '0') + "\nrad_seconds,start,programme\n" +
              "30,2027-01-01T08:00:00+00:00,Path\n"}) {
        writeFile(folders.ends, kept);
        EXPECT_EQ(atNextStart("Path"), 14) << kept;
        EXPECT_EQ(keptEnds(), (std::map<QString, int>{{"Path", 16}})) << kept;
    }
    // Another instance's exercise journalled after this file was written, and this file written
    // last (a slow disk), or this one's lost on a full disk: the journal has the last word.
    const QByteArray before = contents(folders.ends);
    journal(path20);
    writeFile(folders.ends, before.toStdString());
    asked.clear();
    keeper().choose(QStringLiteral("Path"));
    EXPECT_EQ(asked.at(0).radSeconds, 18);
    EXPECT_EQ(keptEnds(), (std::map<QString, int>{{"Path", 20}}));
}

TEST_F(Keeper, AFileOfWhereEachEndedThatCannotBeWrittenIsToldOnceAndLosesNothing)
{
    keeper().choose(QStringLiteral("Path"));
    keeper().started();
    const std::string line = "2027-01-02T08:00:00+00:00,beginner,20,7,600,50,,stop,16,20,Path\n";
    {
        // The disk fills after the journal's line, before the file that keeps where it ended.
        journal(line);
        const FileSizeLimit full(40);
        writeFile(folders.ends, std::string());
        keeper().ended(exercise("Path", 20, 5));
        keeper().ended(exercise("Path", 21, 5));
    }
    EXPECT_EQ(told.size(), 1);
    EXPECT_TRUE(told.value(0).startsWith("Unable to write to " + folders.ends))
        << told.value(0).toStdString();
    EXPECT_EQ(keeper().text(), "Programme: Path, begins at 0:00:19");
    // The next start reads on from the journal, which has the line.
    EXPECT_EQ(atNextStart("Path"), 18);
}

TEST_F(Keeper, AHandChangeKeepsTheProgrammeMarkedChangedUntilTakenBackOrNone)
{
    keeper().choose(QStringLiteral("Path"));
    const Practice chosen = asked.back();
    QSignalSpy inForce(&keeper(), &ProgrammeKeeper::inForceChanged);
    // Sounds switched off, then the RAD set a second longer: still Path, marked, beginning at the
    // RAD the user set.
    Practice muted = chosen;
    muted.sounds = !chosen.sounds;
    keeper().setByHand(muted);
    ASSERT_EQ(inForce.count(), 1);
    EXPECT_EQ(inForce[0][0].toString(), "Path");
    EXPECT_TRUE(inForce[0][1].toBool());
    EXPECT_EQ(keeper().list().inForce, "Path");
    EXPECT_TRUE(keeper().list().inForceChanged);
    EXPECT_EQ(keeper().list().programmes.value(0).shown, "Path (changed)");
    muted.radSeconds = chosen.radSeconds + 1;
    keeper().setByHand(muted);
    EXPECT_EQ(keeper().text(), "Programme: Path (changed), begins at 0:00:11");
    // Its exercise ends where a programme's does, and the mark stays.
    keeper().started();
    keeper().ended(exercise("Path", 14, 3));
    EXPECT_EQ(startRads, std::vector<int>{12});
    EXPECT_EQ(keeper().text(), "Programme: Path (changed), begins at 0:00:12");
    // Every change taken back is no change.
    Practice back = chosen;
    back.radSeconds = 12;
    keeper().setByHand(back);
    EXPECT_FALSE(keeper().list().inForceChanged);
    EXPECT_EQ(keeper().text(), "Programme: Path, begins at 0:00:12");
    // None takes the programme away; a hand change then is the user's own.
    keeper().setByHand(muted);
    keeper().chooseNone();
    EXPECT_EQ(keeper().list().inForce, "");
    EXPECT_EQ(keeper().text(), "");
    // In Russian, the mark is the language's.
    keeper().choose(QStringLiteral("Path"));
    keeper().setByHand(muted);
    keeper().setLanguage(RussianBase);
    EXPECT_EQ(keeper().list().programmes.value(0).shown, "Путь (изменена)");
}

TEST_F(Keeper, AGoneProgrammeIsSaidInABoxOrOnTheLineUntilAHandChange)
{
    // Deleted by another instance while chosen: a box says so, and none is in force.
    keeper().choose(QStringLiteral("Path"));
    QFile::remove(folders.shipped + "/path.ini");
    EXPECT_FALSE(keeper().choose(QStringLiteral("Path")));
    EXPECT_EQ(told, QStringList{"The programme “Path” is no longer there; the settings stay as "
                                "they are."});
    EXPECT_EQ(keeper().list().inForce, "");
    EXPECT_TRUE(keeper().list().programmes.isEmpty());
    // At start-up, without a box: the line below the map says it, until a hand change; one kept
    // changed by the settings alike.
    for (const bool changed : {false, true}) {
        EXPECT_FALSE(changed ? keeper().resumeChanged(QStringLiteral("Path"), Practice())
                             : keeper().choose(QStringLiteral("Path"), true));
        EXPECT_EQ(told.size(), 1);
        EXPECT_EQ(keeper().text(), told[0]);
        keeper().setByHand(Practice());
        EXPECT_EQ(keeper().text(), "");
    }
}

TEST_F(Keeper, SavesRenamesAndDeletesTheUsersOwnAndLosesNothingWhereItCannot)
{
    Practice practice;
    practice.mode = PracticeMode::Experienced;
    practice.radSeconds = 20;
    practice.periodSeconds = 8;
    practice.length = {SessionLength::Unit::Minutes, 15};
    practice.sounds = true;
    // The folder is made at the first save.
    ASSERT_TRUE(
        keeper().save(QStringLiteral("Evening, \"long\""), ProgrammeStart::OwnRad, 0, practice));
    const QString file = folders.user + "/Evening long.ini";
    ProgrammeReading saved = readProgrammeFile(file, false);
    ASSERT_TRUE(saved.programme);
    EXPECT_EQ(saved.programme->practice, practice);
    EXPECT_EQ(keeper().list().inForce, "Evening, \"long\"");
    EXPECT_TRUE(keeper().list().inForceIsUsers);

    // A change by hand written into it: the same programme, the same file, no longer changed.
    Practice muted = practice;
    muted.sounds = false;
    keeper().setByHand(muted);
    ASSERT_TRUE(keeper().list().inForceChanged);
    const QDateTime since = keeper().inForce()->since;
    ASSERT_TRUE(keeper().saveChanges(*keeper().inForce(), muted));
    EXPECT_EQ(readProgrammeFile(file, false).programme->practice, muted);
    EXPECT_EQ(readProgrammeFile(file, false).programme->since, since);
    EXPECT_FALSE(keeper().list().inForceChanged);
    EXPECT_EQ(keeper().list().programmes.size(), 2);

    // Where it ended goes with its new name, and so does its file.
    keeper().ended(exercise("Evening, \"long\"", 22, 4));
    ASSERT_TRUE(keeper().rename(*keeper().inForce(), QStringLiteral("Night")));
    EXPECT_FALSE(QFile::exists(file));
    const QString renamed = folders.user + "/Night.ini";
    EXPECT_EQ(readProgrammeFile(renamed, false).programme->name, "Night");
    EXPECT_EQ(keptEnds(), (std::map<QString, int>{{"Night", 22}}));
    EXPECT_EQ(keeper().list().inForce, "Night");
    // A file already named by the new name keeps it.
    ASSERT_TRUE(keeper().rename(*keeper().inForce(), QStringLiteral("Night!")));
    EXPECT_TRUE(QFile::exists(renamed));
    ASSERT_TRUE(keeper().rename(*keeper().inForce(), QStringLiteral("Night")));
    // A name taken, or one a shipped programme has, is refused and changes nothing.
    EXPECT_FALSE(keeper().rename(*keeper().inForce(), QStringLiteral("Path")));
    EXPECT_FALSE(keeper().save(QStringLiteral("Path"), ProgrammeStart::OwnRad, 0, practice));
    // Its Russian name too: the menu would show two of one name.
    EXPECT_FALSE(keeper().save(QStringLiteral("Путь"), ProgrammeStart::OwnRad, 0, practice));
    EXPECT_EQ(told, (QStringList{"Another programme has this name.",
                                 "A programme that comes with Zelvan has this name.",
                                 "A programme that comes with Zelvan has this name."}));
    EXPECT_EQ(readProgrammeFile(renamed, false).programme->name, "Night");

    ASSERT_TRUE(keeper().remove(*keeper().inForce()));
    EXPECT_FALSE(QFile::exists(renamed));
    EXPECT_EQ(keeper().list().inForce, "");
    EXPECT_EQ(keeper().list().programmes.size(), 1);

    // A folder that cannot be made (a file stands at its path): told, nothing in force.
    QDir(folders.user).removeRecursively();
    writeFile(folders.user, "not a folder");
    EXPECT_FALSE(keeper().save(QStringLiteral("Lost"), ProgrammeStart::OwnRad, 0, practice));
    EXPECT_TRUE(told.last().startsWith("Unable to write")) << told.last().toStdString();
    EXPECT_EQ(keeper().list().inForce, "");
    EXPECT_EQ(contents(folders.user), "not a folder");
}

TEST_F(Keeper, TheMenuListsTheFilesThatHoldNoProgrammeWithWhy)
{
    QDir(root.path()).mkdir("programmes");
    writeFile(folders.user + "/a.ini", "[Programme]\nName=Path\n");
    writeFile(folders.user + "/b.ini", "[Programme]\nName=Half\n[Timer settings]\nPDA=99999\n");
    writeFile(folders.user + "/c.ini", "hello");
    // A file a little over the limit of a programme's, which is not the journal's.
    writeFile(folders.user + "/d.ini", std::string(65'600, ';'));
    keeper().refresh();
    const ProgrammeList& list = keeper().list();
    ASSERT_EQ(list.programmes.size(), 2);
    EXPECT_EQ(list.programmes[1].shown, "Half (partly read)");
    EXPECT_EQ(list.broken,
              (QStringList{"a.ini: the same name as path.ini", "c.ini: no programme's name in it",
                           "d.ini: larger than 64 kB"}));
}

TEST_F(Keeper, DeleteAndRenameActOnTheProgrammeAskedAboutOrSayItIsGone)
{
    Practice practice;
    ASSERT_TRUE(keeper().save(QStringLiteral("P"), ProgrammeStart::OwnRad, 0, practice));
    const Programme p = *keeper().inForce();
    ASSERT_TRUE(keeper().save(QStringLiteral("Q"), ProgrammeStart::OwnRad, 0, practice));
    const Programme q = *keeper().inForce();

    // Asked about P while Q is in force: P goes, Q stays in force.
    ASSERT_TRUE(keeper().remove(p));
    EXPECT_FALSE(QFile::exists(p.path));
    EXPECT_TRUE(QFile::exists(q.path));
    EXPECT_EQ(keeper().list().inForce, "Q");

    // Another instance renamed Q to R in its file, or deleted it and saved a new Q there, while
    // this one's box waited: nothing is touched, and the box says Q is no longer there.
    Programme r = q;
    r.name = QStringLiteral("R");
    writeProgrammeFile(q.path, r);
    EXPECT_FALSE(keeper().remove(q));
    EXPECT_FALSE(keeper().rename(q, QStringLiteral("S")));
    EXPECT_EQ(readProgrammeFile(q.path, false).programme->name, "R");
    Programme newQ = q;
    newQ.since = q.since.addSecs(60);
    writeProgrammeFile(q.path, newQ);
    EXPECT_FALSE(keeper().remove(q));
    EXPECT_TRUE(QFile::exists(q.path));
    const QString gone = "The programme “Q” is no longer there; the settings stay as they are.";
    EXPECT_EQ(told, (QStringList{gone, gone, gone}));
}

TEST_F(Keeper, ANewProgrammeBeginsFreshWhateverHadItsNameAndTheLineSaysWhereBeginBegins)
{
    Practice practice;
    practice.radSeconds = 10;
    // Exercises of an "Evening" deleted long ago.
    journal("2027-01-01T08:00:00+00:00,beginner,45,7,600,50,,stop,40,45,Evening\n");
    saveAnHourAgo("Evening", ProgrammeStart::WhereEnded, practice);
    EXPECT_EQ(keeper().text(), "Programme: Evening, begins at 0:00:10");
    EXPECT_TRUE(startRads.empty());
    asked.clear();
    ASSERT_TRUE(keeper().choose(QStringLiteral("Evening")));
    EXPECT_EQ(asked.at(0).radSeconds, 10);

    // Its own exercise counts; saved over itself, it begins afresh at the RAD saved, as Begin
    // does, and so after a restart.
    keeper().started();
    keeper().ended(exercise("Evening", 30, 5));
    EXPECT_EQ(keeper().text(), "Programme: Evening, begins at 0:00:30");
    ASSERT_TRUE(keeper().save(QStringLiteral("Evening"), ProgrammeStart::WhereEnded, 0, practice));
    EXPECT_EQ(keeper().text(), "Programme: Evening, begins at 0:00:10");
    EXPECT_EQ(startRads, std::vector<int>{30});
    EXPECT_EQ(atNextStart("Evening"), 10);
}

TEST_F(Keeper, WhileAnExerciseRunsNoProgrammeIsChosenAndOneRenamedTakesItsEndAlong)
{
    Practice practice;
    saveAnHourAgo("Mine", ProgrammeStart::WhereEnded, practice);
    keeper().started();
    // A menu opened before the exercise began from the panel.
    EXPECT_FALSE(keeper().choose(QStringLiteral("Path")));
    keeper().chooseNone();
    EXPECT_EQ(keeper().list().inForce, "Mine");
    EXPECT_TRUE(asked.empty());
    ASSERT_TRUE(keeper().rename(*keeper().inForce(), QStringLiteral("Ours")));
    keeper().ended(exercise("Mine", 25, 5));
    EXPECT_EQ(keptEnds(), (std::map<QString, int>{{"Ours", 25}}));
    EXPECT_EQ(keeper().text(), "Programme: Ours, begins at 0:00:25");
}

TEST_F(Keeper, WhatAnotherInstanceSavesOrDeletesIsListedWithoutAMenuOpening)
{
    keeper().refresh();
    QSignalSpy listed(&keeper(), &ProgrammeKeeper::listChanged);
    Programme other;
    other.name = QStringLiteral("From the other");
    QDir().mkpath(folders.user);
    // The folder made by the other instance, then its programme saved into it.
    writeProgrammeFile(folders.user + "/other.ini", other);
    ASSERT_TRUE(listed.wait(10'000) || !listed.isEmpty());
    EXPECT_TRUE(QTest::qWaitFor([this] { return keeper().list().programmes.size() == 2; }, 10'000));
    QFile::remove(folders.user + "/other.ini");
    EXPECT_TRUE(QTest::qWaitFor([this] { return keeper().list().programmes.size() == 1; }, 10'000));
}

TEST_F(Keeper, TheFoldersReadAsTheProgramStartsServeOnlyTheChoiceItStartsWith)
{
    const auto readNow = [this] {
        std::promise<ProgrammeShelf> read;
        read.set_value(readProgrammeShelf(folders.shipped, folders.user));
        return read.get_future().share();
    };
    const auto names = [](const ProgrammeKeeper& keeper) {
        QStringList names;
        for (const auto& programme : keeper.list().programmes)
            names << programme.name;
        return names;
    };
    const std::shared_future<ProgrammeShelf> atStart = readNow();
    Programme later;
    later.name = QStringLiteral("Saved since");
    QDir().mkpath(folders.user);
    writeProgrammeFile(folders.user + "/since.ini", later);

    keeper().takeShelfReadAtStart(atStart);
    EXPECT_TRUE(keeper().choose(QStringLiteral("Path"), true));
    EXPECT_EQ(names(keeper()), QStringList{"Path"});

    // Started in none, the user's first look at the list, a while later, reads the folders.
    ProgrammeKeeper none(folders);
    none.takeShelfReadAtStart(readNow());
    QFile::remove(folders.user + "/since.ini");
    QCoreApplication::processEvents();
    none.refresh();
    EXPECT_EQ(names(none), QStringList{"Path"});
}

} // namespace
