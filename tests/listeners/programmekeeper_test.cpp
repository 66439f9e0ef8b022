// SPDX-FileCopyrightText: 2026 Zelvan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>

#include "../common/printqstring.h"
#include "journal/journalformat.h"
#include "listeners/programmekeeper.h"
#include "programmes/programmefile.h"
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
    // An exercise of `programme` that went through `acts` and ended at `rad`.
    static ExerciseSummary exercise(const char* programme, int rad, long long acts)
    {
        ExerciseSummary summary;
        summary.start = QDateTime::currentDateTime();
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
            m_keeper = std::make_unique<ProgrammeKeeper>(
                folders, TimeFormat(QLocale::c(), QStringLiteral("H:mm:ss")));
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
    EXPECT_EQ(contents(folders.ends), "rad_seconds,programme\n20,Other\n16,Path\n");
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
    // Lengthened to 18: the next begins 2 s below it.
    keeper().ended(exercise("Path", 18, 20));
    EXPECT_EQ(startRads, std::vector<int>{16});
    EXPECT_EQ(keeper().text(), "Programme: Path, begins at 0:00:16");
    EXPECT_EQ(contents(folders.ends), "rad_seconds,programme\n18,Path\n");
    // One of no whole act, and one of another programme, move nothing.
    keeper().ended(exercise("Path", 25, 0));
    keeper().ended(exercise("Other", 25, 3));
    EXPECT_EQ(startRads, std::vector<int>{16});
    EXPECT_EQ(contents(folders.ends), "rad_seconds,programme\n25,Other\n18,Path\n");
    // Another instance's end is kept too, though this one's comes last.
    writeFile(folders.ends, "rad_seconds,programme\n22,Elsewhere\n18,Path\n");
    keeper().ended(exercise("Path", 19, 5));
    EXPECT_EQ(contents(folders.ends), "rad_seconds,programme\n22,Elsewhere\n19,Path\n");
}

TEST_F(Keeper, AHandChangeOrNoneTakesTheMarkBackAndAGoneProgrammeIsSaid)
{
    keeper().choose(QStringLiteral("Path"));
    QSignalSpy inForce(&keeper(), &ProgrammeKeeper::inForceChanged);
    keeper().setByHand();
    EXPECT_EQ(inForce.count(), 1);
    EXPECT_EQ(inForce[0][0].toString(), "");
    EXPECT_EQ(keeper().list().inForce, "");
    EXPECT_EQ(keeper().text(), "");
    // Deleted by another instance while chosen: a box says so, and none is in force.
    keeper().choose(QStringLiteral("Path"));
    QFile::remove(folders.shipped + "/path.ini");
    EXPECT_FALSE(keeper().choose(QStringLiteral("Path")));
    EXPECT_EQ(told, QStringList{"The programme “Path” is no longer there; the settings stay as "
                                "they are."});
    EXPECT_EQ(keeper().list().inForce, "");
    EXPECT_TRUE(keeper().list().programmes.isEmpty());
    // At start-up, without a box: the line below the map says it, until a hand change.
    EXPECT_FALSE(keeper().choose(QStringLiteral("Path"), true));
    EXPECT_EQ(told.size(), 1);
    EXPECT_EQ(keeper().text(), told[0]);
    keeper().setByHand();
    EXPECT_EQ(keeper().text(), "");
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

    // Where it ended goes with its new name.
    keeper().ended(exercise("Evening, \"long\"", 22, 4));
    ASSERT_TRUE(keeper().rename(QStringLiteral("Night")));
    EXPECT_EQ(readProgrammeFile(file, false).programme->name, "Night");
    EXPECT_EQ(contents(folders.ends), "rad_seconds,programme\n22,Night\n");
    EXPECT_EQ(keeper().list().inForce, "Night");
    // A name taken, or one a shipped programme has, is refused and changes nothing.
    EXPECT_FALSE(keeper().rename(QStringLiteral("Path")));
    EXPECT_FALSE(keeper().save(QStringLiteral("Path"), ProgrammeStart::OwnRad, 0, practice));
    // Its Russian name too: the menu would show two of one name.
    EXPECT_FALSE(keeper().save(QStringLiteral("Путь"), ProgrammeStart::OwnRad, 0, practice));
    EXPECT_EQ(told, (QStringList{"Another programme has this name.",
                                 "A programme that comes with Zelvan has this name.",
                                 "A programme that comes with Zelvan has this name."}));
    EXPECT_EQ(readProgrammeFile(file, false).programme->name, "Night");

    ASSERT_TRUE(keeper().remove());
    EXPECT_FALSE(QFile::exists(file));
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

} // namespace
