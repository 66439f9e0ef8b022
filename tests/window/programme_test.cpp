// SPDX-FileCopyrightText: 2026 Zelvan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QScrollArea>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSpinBox>
#include <QTest>
#include <QTimer>

#include "../common/printqstring.h"
#include "lengthening/lengtheningdialog.h"
#include "programmes/programmedialog.h"
#include "session/sessiondialog.h"
#include "sound/cuecheck.h"
#include "lengthening/lengthening.h"
#include "programmes/programmesmenu.h"
#include "widgets/tagbutton.h"
#include "widgets/timepicker.h"
#include "programmes/endsfile.h"
#include "windowfixture.h"

namespace {

// A window with the user's own programmes beside timer.ini, as a person who saved them left them.
class Programmes : public WindowTest
{
protected:
    void SetUp() override
    {
        storedSettings = "[User]\nLanguage=0\n";
        WindowTest::SetUp();
        QDir(programFolder.path()).mkdir("programmes");
        // The sounds a programme switches on stay on when the window is shown.
        for (const Cue cue : AllCues)
            QFile(programFolder.filePath(cueFile(cue))).open(QIODevice::WriteOnly);
        put("evening.ini", "[Programme]\nName=Evening\nStart=1\nStepBack=0\n"
                           "[Timer settings]\nPDA=20\nExhalationTime=8\n[User]\nBeginner=0\n"
                           "[Switches]\nSounds=1\n[Session]\nUnit=2\nAmount=30\n"
                           "[Lengthening]\nStep=1\nEveryActs=3\nTarget=40\n");
        put("path.ini", "[Programme]\nName=Path\nStart=1\nStepBack=1\n"
                        "[Timer settings]\nPDA=5\nExhalationTime=7\n[User]\nBeginner=1\n"
                        "[Switches]\nSounds=0\n[Session]\nUnit=0\nAmount=0\n"
                        "[Lengthening]\nStep=1\nEveryActs=1\nTarget=8\n");
        restart();
    }
    void put(const char* name, const char* text)
    {
        QFile file(programFolder.filePath(QStringLiteral("programmes/") + name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    }
    // The Programmes submenu's item of `shown`, as the menu shows it when it opens, without its
    // mnemonic.
    QAction* item(const QString& shown) const
    {
        emit window->ProgrammesItem->aboutToShow();
        for (QAction* action : window->ProgrammesItem->actions())
            if (action->text().remove(u'&') == shown)
                return action;
        return nullptr;
    }
    void choose(const QString& shown)
    {
        QAction* action = item(shown);
        ASSERT_TRUE(action) << shown.toStdString();
        action->trigger();
        QApplication::processEvents();
    }
    QByteArray fileText(const QString& name) const
    {
        QFile file(programFolder.filePath(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
};

TEST_F(Programmes, ChoosingOneSetsEveryControlAtOnceAndAHandChangeKeepsItMarkedChanged)
{
    window->show();
    const int designed = window->height();
    EXPECT_TRUE(item("None")->isChecked());
    choose("Evening");
    // Each control as the user would have set it by hand.
    EXPECT_TRUE(window->ProfiItem->isChecked());
    EXPECT_FALSE(window->BeginnerItem->isChecked());
    EXPECT_EQ(window->PDAPicker->text(), "0:00:20");
    EXPECT_EQ(window->Period->text(), "0:00:08");
    EXPECT_TRUE(window->Period->isEnabled());
    EXPECT_TRUE(window->SoundsItem->isChecked());
    EXPECT_EQ(window->sessionLength(), (SessionLength{SessionLength::Unit::Acts, 30}));
    EXPECT_EQ(window->lengthening(), Lengthening::of(1, 3, 40));
    EXPECT_TRUE(item("Evening")->isChecked());
    EXPECT_FALSE(item("None")->isChecked());
    // The line below the map says it all, each part whole, and the window grew for it rather
    // than scroll its map.
    EXPECT_EQ(window->ProgrammeLabel->text(), "Programme: Evening, begins at 0:00:20");
    EXPECT_EQ(window->SessionLabel->text(), "Session: 30 acts");
    for (QLabel* line : {window->ProgrammeLabel, window->SessionLabel, window->LengtheningLabel}) {
        EXPECT_TRUE(line->isVisible()) << line->objectName().toStdString();
        EXPECT_LE(line->sizeHint().width(), line->width());
    }
    EXPECT_GT(window->height(), designed);
    EXPECT_FALSE(window->findChild<QScrollArea*>()->verticalScrollBar()->isVisible());
    EXPECT_TRUE(item("Rename programme…")->isEnabled());

    // A hand change: the settings stay as they are, and so does the programme, marked changed
    // in the menu and on the line; nothing else is asked of the user.
    userSets(window->PDAPicker, 25);
    EXPECT_TRUE(item("Evening (changed)")->isChecked());
    EXPECT_FALSE(item("None")->isChecked());
    EXPECT_TRUE(item("Save programme")->isEnabled());
    EXPECT_EQ(window->ProgrammeLabel->text(), "Programme: Evening (changed), begins at 0:00:25");
    EXPECT_EQ(window->PDAPicker->text(), "0:00:25");
    EXPECT_TRUE(window->ProfiItem->isChecked());
    EXPECT_EQ(window->sessionLength(), (SessionLength{SessionLength::Unit::Acts, 30}));
    EXPECT_EQ(window->programmeInForce(), "Evening");

    // Each of the other settings a programme sets is a hand change too; choosing the programme
    // again sets it as it is, unchanged.
    const std::vector<std::function<void()>> changes{
        [&] { window->BeginnerItem->trigger(); },
        [&] { window->SoundsItem->trigger(); },
        [&] { userSets(window->Period, 9); },
    };
    for (const auto& change : changes) {
        choose("Evening (changed)");
        ASSERT_TRUE(item("Evening")->isChecked());
        EXPECT_FALSE(item("Save programme")->isEnabled());
        change();
        EXPECT_TRUE(item("Evening (changed)")->isChecked());
        EXPECT_EQ(window->programmeInForce(), "Evening");
    }
    // None, chosen, keeps the settings and takes the programme away.
    choose("Evening (changed)");
    choose("None");
    EXPECT_EQ(window->programmeInForce(), "");
    EXPECT_TRUE(window->ProgrammeLabel->isHidden());
    EXPECT_EQ(window->PDAPicker->text(), "0:00:20");
}

// A person who mutes a night session, or sounds one, has not left their practice: it is journalled
// under the programme and moves where it ended; after a restart it is still in force, still
// changed, with the settings as the user left them; Save programme writes the change into it.
TEST_F(Programmes, AProgrammeChangedByHandIsJournalledKeptAndSavedAsItIs)
{
    choose("Path");
    window->SoundsItem->trigger();
    ASSERT_TRUE(window->SoundsItem->isChecked());
    startOrStop();
    tick(5 + 6 + 3);
    startOrStop();
    EXPECT_EQ(window->PDAPicker->text(), "0:00:06");
    EXPECT_EQ(window->ProgrammeLabel->text(), "Programme: Path (changed), begins at 0:00:06");
    window->close();
    const QList<QByteArray> journal = fileText("journal.csv").trimmed().split('\n');
    EXPECT_TRUE(journal.last().endsWith(",stop,5,6,Path")) << journal.last().toStdString();
    EXPECT_TRUE(fileText("timer.ini").contains("\nProgramme=Path\nProgrammeChanged=1"))
        << fileText("timer.ini").toStdString();

    restart();
    EXPECT_EQ(window->programmeInForce(), "Path");
    EXPECT_TRUE(window->SoundsItem->isChecked());
    EXPECT_EQ(window->PDAPicker->text(), "0:00:06");
    EXPECT_TRUE(item("Path (changed)")->isChecked());
    item("Save programme")->trigger();
    QApplication::processEvents();
    EXPECT_TRUE(item("Path")->isChecked());
    EXPECT_FALSE(item("Save programme")->isEnabled());
    EXPECT_EQ(window->ProgrammeLabel->text(), "Programme: Path, begins at 0:00:06");
    const QByteArray saved = fileText("programmes/path.ini");
    EXPECT_TRUE(saved.contains("Sounds=1\n")) << saved.toStdString();
    // Its own RAD stays: the one it begins at is where it ended.
    EXPECT_TRUE(saved.contains("PDA=5\n")) << saved.toStdString();
    window->close();
    EXPECT_TRUE(fileText("timer.ini").contains("\nProgramme=Path\nProgrammeChanged=0"));
}

// A long name ends in "…" on the line below the map, whole in its tooltip and for a screen
// reader; the window never jumps as the line changes at Begin and Stop, and keeps a height the
// user gave it.
TEST_F(Programmes, ALongNameIsCutWithAnEllipsisAndTheWindowNeverJumps)
{
    const QString name = QString("A long evening ").repeated(6) + "programme";
    ASSERT_LE(name.size(), 100);
    put("long.ini", QByteArray("[Programme]\nName=" + name.toUtf8() +
                               "\nStart=1\nStepBack=0\n"
                               "[Timer settings]\nPDA=20\nExhalationTime=8\n[User]\nBeginner=0\n"
                               "[Switches]\nSounds=1\n[Session]\nUnit=2\nAmount=30\n"
                               "[Lengthening]\nStep=1\nEveryActs=3\nTarget=40\n")
                        .constData());
    window->show();
    QApplication::processEvents();
    // Begin and Stop say the programme otherwise, the session and the lengthening too.
    choose("Evening");
    QApplication::processEvents();
    const int fitted = window->height();
    for (int click = 0; click < 4; ++click) {
        startOrStop();
        QApplication::processEvents();
        EXPECT_EQ(window->height(), fitted) << "after click " << click;
    }
    choose(name);
    QApplication::processEvents();
    QLabel* line = window->ProgrammeLabel;
    const QString whole = "Programme: " + name + ", begins at 0:00:20";
    EXPECT_NE(line->text(), whole);
    EXPECT_TRUE(line->text().startsWith("Programme: A long")) << line->text().toStdString();
    EXPECT_TRUE(line->text().endsWith(", begins at 0:00:20")) << line->text().toStdString();
    EXPECT_TRUE(line->text().contains(QChar(0x2026)));
    EXPECT_LE(line->sizeHint().width(), line->width());
    EXPECT_EQ(line->toolTip(), whole);
    EXPECT_EQ(QAccessible::queryAccessibleInterface(line)->text(QAccessible::Name), whole);

    const int user = window->height() + 40;
    window->resize(window->width(), user);
    QApplication::processEvents();
    choose("None");
    QApplication::processEvents();
    EXPECT_TRUE(line->isHidden());
    EXPECT_EQ(window->height(), user);
    // A short text is whole again, with no tooltip of its own.
    choose("Evening");
    QApplication::processEvents();
    EXPECT_EQ(line->text(), "Programme: Evening, begins at 0:00:20");
    EXPECT_TRUE(line->toolTip().isEmpty());
}

// A file that holds no programme is listed by its name as it stands, an '&' in it too (which a
// menu would take for a mnemonic's mark).
TEST_F(Programmes, AFileThatHoldsNoneIsListedByItsNameAsItStands)
{
    put("a b&c.ini", "hello");
    emit window->ProgrammesItem->aboutToShow();
    QStringList broken;
    for (QAction* action : window->ProgrammesItem->actions())
        if (!action->isSeparator() && !action->isEnabled() && !action->objectName().size())
            broken << action->text();
    EXPECT_EQ(broken, QStringList{"a b&&c.ini: no programme's name in it"});
}

// On a screen too short for the lines below the map as well, the window grows only as far as the
// screen's room for it, its frame included, and scrolls the rest.
TEST_F(Programmes, AWindowGrownForTheLinesBelowTheMapStaysInsideTheScreen)
{
    // The window's designed size a little short of the screen's 800 pixels.
    pixelsPerInch = 144;
    restart();
    window->show();
    QApplication::processEvents();
    const int designed = window->height();
    const int room = window->screen()->availableGeometry().height();
    ASSERT_LT(window->frameGeometry().height(), room);
    choose("Evening");
    QApplication::processEvents();
    EXPECT_GT(window->height(), designed);
    EXPECT_LE(window->frameGeometry().height(), room);
    EXPECT_TRUE(window->findChild<QScrollArea*>()->verticalScrollBar()->isVisible());
}

TEST_F(Programmes, TheNextExerciseBeginsWhereTheLastEndedTodayAndAfterARestart)
{
    choose("Path");
    EXPECT_EQ(window->PDAPicker->text(), "0:00:05");
    startOrStop();
    // Acts of 5 and 6 seconds, then 3 seconds of the act at 7: the RAD in force at the end is 7.
    tick(5 + 6 + 3);
    EXPECT_EQ(window->PDASeconds, 7);
    startOrStop();
    // Less its step back of 1.
    EXPECT_EQ(window->PDAPicker->text(), "0:00:06");
    EXPECT_EQ(window->ProgrammeLabel->text(), "Programme: Path, begins at 0:00:06");
    EXPECT_TRUE(item("Path")->isChecked());
    window->close();
    const QList<QByteArray> journal = fileText("journal.csv").trimmed().split('\n');
    EXPECT_TRUE(journal.last().endsWith(",stop,5,6,Path")) << journal.last().toStdString();
    const std::optional<KeptEnds> kept =
        parseEndsFile(fileText("programme-ends.csv").toStdString());
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->ends.at(QStringLiteral("Path")).radSeconds, 7);
    EXPECT_TRUE(fileText("timer.ini").contains("\nProgramme=Path"));

    // Tomorrow: chosen again at start-up, the picker where the last exercise ended.
    restart();
    EXPECT_EQ(window->programmeInForce(), "Path");
    EXPECT_EQ(window->PDAPicker->text(), "0:00:06");
    startOrStop();
    tick();
    EXPECT_EQ(window->PDASeconds, 6);
    startOrStop();
    // An exercise of no whole act leaves where the next begins as it was.
    EXPECT_EQ(window->PDAPicker->text(), "0:00:06");
}

TEST_F(Programmes, SavedFromTheSettingsInForceAndAProgrammeGoneAtStartUpIsSaid)
{
    userSets(window->PDAPicker, 12);
    window->SoundsItem->trigger();
    // In the dialog: a name refused says why and holds OK back; one of the user's own says it
    // will be replaced; a new one is saved, beginning where it ends, 2 s back.
    QStringList notes;
    std::vector<bool> okEnabled;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<ProgrammeDialog*>(QApplication::activeModalWidget());
        ASSERT_TRUE(dialog);
        QPushButton* ok = dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok);
        for (const QString& name : {QStringLiteral(""), QStringLiteral("a/b"),
                                    QStringLiteral("Path"), QStringLiteral("Morning, short")}) {
            dialog->Name->setText(name);
            notes << (dialog->Note->isVisibleTo(dialog) ? dialog->Note->text() : QString());
            okEnabled.push_back(ok->isEnabled());
        }
        dialog->WhereEnded->click();
        dialog->StepBack->setValue(2);
        ok->click();
    });
    item("Save as programme…")->trigger();
    EXPECT_EQ(notes, (QStringList{"Give the programme a name.",
                                  "A name has no “/”, “\\”, control characters or invisible ones.",
                                  "Saving replaces the programme of this name.", ""}));
    EXPECT_EQ(okEnabled, (std::vector<bool>{false, false, true, true}));
    const QByteArray saved = fileText("programmes/Morning short.ini");
    EXPECT_TRUE(saved.contains("Name=Morning, short\n")) << saved.toStdString();
    EXPECT_TRUE(saved.contains("Start=1\nStepBack=2\n"));
    EXPECT_TRUE(saved.contains("PDA=12\n"));
    EXPECT_TRUE(saved.contains("Sounds=1\n"));
    EXPECT_EQ(window->programmeInForce(), "Morning, short");
    EXPECT_TRUE(item("Morning, short")->isChecked());
    EXPECT_EQ(window->ProgrammeLabel->text(), "Programme: Morning, short, begins at 0:00:12");

    // Deleted, asked first; the settings stay.
    answers = {0};
    item("Delete programme…")->trigger();
    ASSERT_EQ(questions.size(), 1u);
    EXPECT_EQ(messages.back().text,
              "Delete the programme “Morning, short”? Its exercises stay in the journal.");
    EXPECT_FALSE(QFile::exists(programFolder.filePath("programmes/Morning short.ini")));
    EXPECT_EQ(window->programmeInForce(), "");
    EXPECT_EQ(window->PDAPicker->text(), "0:00:12");

    // Deleted by hand while it was in force: the next start says so below the map, and keeps
    // the settings it left.
    choose("Evening");
    window->close();
    QFile::remove(programFolder.filePath("programmes/evening.ini"));
    messages.clear();
    restart();
    EXPECT_EQ(window->programmeInForce(), "");
    EXPECT_EQ(window->ProgrammeLabel->text(),
              "The programme “Evening” is no longer there; the settings stay as they are.");
    EXPECT_EQ(window->PDAPicker->text(), "0:00:20");
    EXPECT_TRUE(messages.empty());
}

// Renamed through its dialog: the menu lists and checks the new name, the file holds it, the line
// below the map names it, and where it ended goes with it; OK with the name as it was writes
// nothing.
TEST_F(Programmes, RenamedThroughItsDialogEverywhereAndNotAtAllWhereTheNameStays)
{
    choose("Path");
    startOrStop();
    tick(5 + 6 + 3);
    startOrStop();
    EXPECT_EQ(window->ProgrammeLabel->text(), "Programme: Path, begins at 0:00:06");
    const auto rename = [this](const QString& name) {
        QTimer::singleShot(0, [name] {
            auto* dialog = qobject_cast<ProgrammeDialog*>(QApplication::activeModalWidget());
            ASSERT_TRUE(dialog);
            EXPECT_EQ(dialog->windowTitle(), "Rename programme");
            EXPECT_EQ(dialog->Name->text(), "Path");
            EXPECT_FALSE(dialog->StepBack);
            dialog->Name->setText(name);
            dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
        });
        item("Rename programme…")->trigger();
    };
    const QByteArray before = fileText("programmes/path.ini");
    const QFileInfo file(programFolder.filePath("programmes/path.ini"));
    const QDateTime modified = file.lastModified();
    rename("Path");
    EXPECT_EQ(fileText("programmes/path.ini"), before);
    EXPECT_EQ(QFileInfo(file.filePath()).lastModified(), modified);

    // Its file takes the new name, so that the folder reads as the menu does.
    rename("Long path");
    EXPECT_FALSE(QFile::exists(file.filePath()));
    EXPECT_TRUE(fileText("programmes/Long path.ini").contains("Name=Long path\n"));
    EXPECT_TRUE(item("Long path")->isChecked());
    EXPECT_FALSE(item("Path"));
    EXPECT_EQ(window->programmeInForce(), "Long path");
    EXPECT_EQ(window->ProgrammeLabel->text(), "Programme: Long path, begins at 0:00:06");
    window->close();
    EXPECT_TRUE(fileText("timer.ini").contains("\nProgramme=Long path"));
    restart();
    EXPECT_EQ(window->PDAPicker->text(), "0:00:06");
}

// The step back is set only for a programme that begins where it ended, typed as well as clicked.
TEST_F(Programmes, TheStepBackIsTakenOnlyWhereTheProgrammeBeginsWhereItEnded)
{
    const auto save = [this](const QString& name, bool whereEnded) {
        QTimer::singleShot(0, [name, whereEnded] {
            auto* dialog = qobject_cast<ProgrammeDialog*>(QApplication::activeModalWidget());
            ASSERT_TRUE(dialog);
            EXPECT_FALSE(dialog->StepBack->isEnabled());
            QTest::keyClicks(dialog->Name, name);
            if (whereEnded) {
                // Space on the choice, as the keyboard takes it.
                QTest::keyClick(dialog->WhereEnded, Qt::Key_Space);
                EXPECT_TRUE(dialog->WhereEnded->isChecked());
            }
            EXPECT_EQ(dialog->StepBack->isEnabled(), whereEnded);
            dialog->StepBack->setFocus();
            dialog->StepBack->selectAll();
            QTest::keyClicks(dialog->StepBack, "3");
            dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
        });
        item("Save as programme…")->trigger();
    };
    save("Typed back", true);
    EXPECT_TRUE(fileText("programmes/Typed back.ini").contains("Start=1\nStepBack=3\n"));
    save("Own", false);
    EXPECT_TRUE(fileText("programmes/Own.ini").contains("Start=0\nStepBack=0\n"));
}

// A dialog, a box or a menu opened while stopped, and the exercise begun from the panel meanwhile
// (its Begin clicks the window's button): what it would change is breathed by only while stopped.
TEST_F(Programmes, WhatWasOpenedBeforeAnExerciseBeganFromThePanelChangesNothingWhileItRuns)
{
    choose("Evening");
    const Practice before = window->practice();
    const auto beginThenAnswer = [this](auto answer) {
        QTimer::singleShot(0, [this, answer] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            ASSERT_TRUE(dialog);
            window->StartButton->click();
            answer(dialog);
            dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
        });
    };
    beginThenAnswer([](QDialog* dialog) { qobject_cast<SessionDialog*>(dialog)->Off->click(); });
    window->SessionItem->trigger();
    EXPECT_TRUE(window->running());
    tick();
    startOrStop();
    beginThenAnswer(
        [](QDialog* dialog) { qobject_cast<LengtheningDialog*>(dialog)->Off->click(); });
    window->LengtheningItem->trigger();
    // The User menu's items, chosen from the menu still open.
    QAction* path = item("Path");
    QAction* none = item("None");
    path->trigger();
    none->trigger();
    window->BeginnerItem->trigger();
    EXPECT_EQ(window->practice(), before);
    EXPECT_EQ(window->programmeInForce(), "Evening");
    EXPECT_EQ(window->SessionLabel->text(), "Acts left: 30");
    tick();
    startOrStop();
    journalWritten();
    const QList<QByteArray> journal = fileText("journal.csv").trimmed().split('\n');
    EXPECT_TRUE(journal.last().endsWith(",30acts,stop,20,0,Evening"))
        << journal.last().toStdString();
    EXPECT_TRUE(item("Evening")->isChecked());
}

} // namespace
