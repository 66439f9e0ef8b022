// SPDX-FileCopyrightText: 2026 Zelvan developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The breath lengthened within an exercise, as the window shows it.
#include <map>
#include <tuple>
#include <utility>

#include <QAction>
#include <QApplication>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QTest>
#include <QTime>
#include <QTimer>

#include "desktop/phaseannouncer.h"
#include "lengthening/lengtheningdialog.h"
#include "widgets/gauge.h"
#include "widgets/lamp.h"
#include "widgets/tagbutton.h"
#include "widgets/timedisplay.h"
#include "widgets/timepicker.h"
#include "windowfixture.h"

namespace {

// The map as painted at one second: the three gauges and the four lamps, compared by their
// pixels alone: a lamp grabbed before it first showed on the screen comes in a format with an
// alpha channel, all of it opaque.
using MapLook = std::vector<QImage>;

MapLook lookOf(TZelvanTimer* window)
{
    MapLook look;
    for (QWidget* part : std::initializer_list<QWidget*>{
             window->Gauge1, window->Gauge2, window->Gauge3, window->Shape1, window->Shape2,
             window->Shape3, window->Shape4})
        look.push_back(part->grab().toImage().convertToFormat(QImage::Format_RGB32));
    return look;
}

struct LengthenedRun
{
    const char* what;
    bool experienced;
    int period;
    int rad;
    Lengthening lengthening;
    // The RAD of each act, from the first.
    std::vector<int> acts;
};

// A row named by its words where a test's name is printed, rather than by its bytes.
void PrintTo(const LengthenedRun& row, std::ostream* out)
{
    *out << row.what;
}

class LengtheningRuns : public WindowTest, public testing::WithParamInterface<LengthenedRun>
{
protected:
    void setUp(int rad)
    {
        window->SetLanguage(EnglishBase);
        window->show();
        if (GetParam().experienced) {
            window->ProfiItemClick(window.get());
            userSets(window->Period, GetParam().period);
        }
        userSets(window->PDAPicker, rad);
    }
};

TEST_P(LengtheningRuns, EachActIsDrawnAsAnActOfItsOwnRad)
{
    const LengthenedRun& run = GetParam();
    setUp(run.rad);
    window->setLengthening(run.lengthening);
    std::vector<std::pair<int, int>> seconds; // RAD, second of the act
    std::vector<MapLook> looks;
    QStringList rises;
    QStringList heard;
    QObject::connect(window->exercise(), &Exercise::radChanged, [&](int rad, bool byUser) {
        rises << QStringLiteral("%1%2").arg(rad).arg(byUser ? " by the user" : "");
    });
    QObject::connect(window->exercise(), &Exercise::secondShown, [&](const ExerciseSecond& s) {
        seconds.emplace_back(s.radSeconds, s.cycleSecond);
        // The picker shows the RAD in force.
        EXPECT_EQ(window->PDAPicker->seconds(), s.radSeconds);
    });
    startOrStop();
    int total = 0;
    for (const int rad : run.acts)
        total += rad;
    const PhaseAnnouncer* announcer = window->findChild<PhaseAnnouncer*>();
    for (int n = 0; n < total; ++n) {
        tick();
        looks.push_back(lookOf(window.get()));
        // What a screen reader heard last as each act after the first began.
        if (seconds.size() > 1 && seconds.back().second == 1)
            heard << announcer->said();
    }
    // Every act whole at its RAD: its seconds run 1 to the RAD, and no act has two.
    std::vector<std::pair<int, int>> expected;
    for (const int rad : run.acts)
        for (int c = 1; c <= rad; ++c)
            expected.emplace_back(rad, c);
    ASSERT_EQ(seconds, expected);
    // Told at each rise, by the program; a screen reader hears the last.
    QStringList risesExpected;
    QStringList heardExpected;
    for (std::size_t i = 1; i < run.acts.size(); ++i) {
        const bool rose = run.acts[i] != run.acts[i - 1];
        if (rose)
            risesExpected << QString::number(run.acts[i]);
        heardExpected << (rose ? QStringLiteral("RAD 0:00:%1").arg(run.acts[i], 2, 10, QChar('0'))
                               : QStringLiteral("Inhalation"));
    }
    EXPECT_EQ(rises, risesExpected);
    // The new RAD after the phase the act begins with, which the same second tells first.
    EXPECT_EQ(heard, heardExpected);
    startOrStop();
    // The picker returns to the RAD the exercise began at, which the next one begins at; the
    // map stays as the last second drew it.
    EXPECT_EQ(window->PDAPicker->seconds(), run.rad);
    EXPECT_TRUE(lookOf(window.get()) == looks.back());
    startOrStop();
    EXPECT_EQ(window->PDASeconds, run.rad);

    // Each second as an exercise at that act's RAD, unlengthened, draws it.
    std::map<int, std::vector<MapLook>> plain;
    for (const int rad : run.acts) {
        if (plain.count(rad))
            continue;
        restart();
        setUp(rad);
        startOrStop();
        for (int c = 1; c <= rad; ++c) {
            tick();
            plain[rad].push_back(lookOf(window.get()));
        }
    }
    for (std::size_t i = 0; i < seconds.size(); ++i) {
        const auto [rad, c] = seconds[i];
        EXPECT_TRUE(looks[i] == plain[rad][std::size_t(c - 1)])
            << "second " << c << " of an act of " << rad;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Modes, LengtheningRuns,
    testing::Values(LengthenedRun{"Beginner", false, 7, 9, {3, 1, 15}, {9, 12, 15, 15}},
                    LengthenedRun{"Experienced", true, 2, 6, {2, 2, 9}, {6, 6, 8, 8, 9, 9}}),
    [](const testing::TestParamInfo<LengthenedRun>& info) { return std::string(info.param.what); });

class Lengthened : public WindowTest
{};

TEST_F(Lengthened, TheLabelSaysWhereTheRadGoesAndAUsersEditIsKept)
{
    window->SetLanguage(EnglishBase);
    window->show();
    QLabel* label = window->LengtheningLabel;
    userSets(window->PDAPicker, 10);
    // Off: nothing shown, and the window is as it always was.
    EXPECT_TRUE(label->isHidden());
    window->setLengthening({1, 2, 12});
    EXPECT_EQ(label->text(), "Lengthening: +1 s every 2 acts up to 0:00:12");
    EXPECT_TRUE(label->isVisible());
    startOrStop();
    EXPECT_FALSE(window->LengtheningItem->isEnabled());
    tick();
    EXPECT_EQ(label->text(), "RAD 0:00:10 → 0:00:11 in 2 acts");
    tick(9);
    EXPECT_EQ(label->text(), "RAD 0:00:10 → 0:00:11 in 1 act");
    tick(10);
    EXPECT_EQ(label->text(), "RAD 0:00:10 → 0:00:11 from the next act");
    tick();
    EXPECT_EQ(window->PDASeconds, 11);
    // The user's own RAD, mid-act: kept, and lengthened from at the next step.
    userSets(window->PDAPicker, 20);
    tick(19 + 20);
    EXPECT_EQ(label->text(), "RAD 0:00:20, target reached");
    EXPECT_EQ(window->PDASeconds, 20);
    startOrStop();
    EXPECT_TRUE(window->LengtheningItem->isEnabled());
    // The user's RAD is theirs: the picker keeps it.
    EXPECT_EQ(window->PDASeconds, 20);
    // The journal keeps both RADs; the settings the user's.
    window->close();
    QFile journal(programFolder.filePath("journal.csv"));
    ASSERT_TRUE(journal.open(QIODevice::ReadOnly));
    // Its last whole act was one of 20.
    EXPECT_TRUE(journal.readAll().trimmed().endsWith(",stop,10,20"));
    QFile settings(settingsPath());
    ASSERT_TRUE(settings.open(QIODevice::ReadOnly));
    const QByteArray stored = settings.readAll();
    EXPECT_TRUE(stored.contains("PDA=20"));
    EXPECT_TRUE(stored.contains("[Lengthening]\nStep=1\nEveryActs=2\nTarget=12\n"))
        << stored.data();
}

// A session length counts lengthened acts as acts and minutes as minutes, and still ends on the
// last second of a whole act.
TEST_F(Lengthened, ASessionOfActsOrMinutesEndsOnTheLastSecondOfAWholeAct)
{
    struct Case
    {
        SessionLength length;
        int rad;
        Lengthening lengthening;
        int endsAt;
        long long acts;
        int radAtTheEnd;
    };
    for (const Case& c :
         {Case{{SessionLength::Unit::Acts, 3}, 5, {1, 1, 10}, 5 + 6 + 7, 3, 7},
          Case{{SessionLength::Unit::Minutes, 1}, 20, {10, 1, 40}, 20 + 30 + 40, 3, 40}}) {
        restart();
        std::vector<ExerciseSummary> ended;
        QObject::connect(window->exercise(), &Exercise::ended,
                         [&](const ExerciseSummary& e) { ended.push_back(e); });
        userSets(window->PDAPicker, c.rad);
        window->setLengthening(c.lengthening);
        window->setSessionLength(c.length);
        startOrStop();
        int took = 0;
        while (window->StartButton->Tag != 0 && took < 500) {
            tick();
            ++took;
        }
        EXPECT_EQ(took, c.endsAt);
        ASSERT_EQ(ended.size(), 1u);
        EXPECT_EQ(ended[0].end, ExerciseEnd::Length);
        EXPECT_EQ(ended[0].actsCompleted, c.acts);
        EXPECT_EQ(ended[0].radSeconds, c.radAtTheEnd);
        EXPECT_EQ(ended[0].radStartSeconds, c.rad);
        EXPECT_EQ(window->PDAPicker->seconds(), c.rad);
        startOrStop();
        EXPECT_EQ(window->PDASeconds, c.rad);
    }
}

// However a lengthened exercise ends, the map, the lamps and the digits stay as its last second
// drew them, an act of the RAD it was breathed at, while the picker shows the user's RAD again.
TEST_F(Lengthened, EveryEndLeavesTheLastSecondAsItWasDrawn)
{
    enum class End { Stop, Length, Cue, Close };
    struct Case
    {
        const char* what;
        End end;
        Lengthening lengthening;
        // Ticks until the end, and the RAD and second shown last.
        int ticks;
        int lastRad;
        int lastSecond;
    };
    const Case cases[] = {
        {"Stop, second 2 of an act of 16", End::Stop, {6, 1, 16}, 10 + 2, 16, 2},
        {"a session of 5 acts, the last at 12", End::Length, {1, 1, 12}, 10 + 11 + 3 * 12, 12, 12},
        {"a cue that fails, second 4 of an act of 16", End::Cue, {6, 1, 16}, 10 + 4, 16, 4},
        {"a close, second 9 of an act of 13", End::Close, {3, 1, 20}, 10 + 9, 13, 9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The second as an unlengthened exercise at its RAD draws it.
        restart();
        window->show();
        userSets(window->PDAPicker, c.lastRad);
        startOrStop();
        tick(c.lastSecond);
        const MapLook expected = lookOf(window.get());
        const QString cycle = window->CycleShower->text();

        restart();
        window->show();
        userSets(window->PDAPicker, 10);
        window->setLengthening(c.lengthening);
        if (c.end == End::Length)
            window->setSessionLength({SessionLength::Unit::Acts, 5});
        startOrStop();
        tick(c.ticks - 1);
        if (c.end == End::Cue) {
            window->SoundsItem->setChecked(true);
            player.fail = true;
        }
        tick();
        if (c.end == End::Stop)
            startOrStop();
        if (c.end == End::Close) {
            ASSERT_TRUE(window->close());
        }
        EXPECT_TRUE(lookOf(window.get()) == expected);
        EXPECT_EQ(window->CycleShower->text(), cycle);
        EXPECT_EQ(window->TimeShower->text(), QTime(0, 0).addSecs(c.ticks).toString("h:mm:ss"));
        EXPECT_EQ(window->PDAPicker->seconds(), 10);
        player.fail = false;
        messages.clear();
    }
}

// Up in the period picker is no RAD edit: on the act's last second, with a rise asked for, the
// rise still comes and the lengthening goes on from it; mid-act with a risen RAD in force, the
// end still returns the user's RAD.
TEST_F(Lengthened, APeriodEditLeavesTheLengtheningGoingOnAndTheUsersRad)
{
    window->SetLanguage(EnglishBase);
    window->show();
    window->ProfiItemClick(window.get());
    userSets(window->Period, 2);
    userSets(window->PDAPicker, 6);
    window->setLengthening({1, 1, 20});
    std::vector<ExerciseSummary> ended;
    QObject::connect(window->exercise(), &Exercise::ended,
                     [&](const ExerciseSummary& e) { ended.push_back(e); });
    startOrStop();
    tick(6);
    ASSERT_EQ(window->LengtheningLabel->text(), "RAD 0:00:06 → 0:00:07 from the next act");
    QTest::keyClick(window->Period, Qt::Key_Up);
    ASSERT_EQ(window->ExhalationSeconds, 3);
    EXPECT_EQ(window->LengtheningLabel->text(), "RAD 0:00:06 → 0:00:07 from the next act");
    tick();
    EXPECT_EQ(window->PDASeconds, 7);
    tick(6 + 1);
    EXPECT_EQ(window->PDASeconds, 8);
    // Mid-act, at RAD 8.
    tick(3);
    QTest::keyClick(window->Period, Qt::Key_Up);
    ASSERT_EQ(window->ExhalationSeconds, 4);
    EXPECT_EQ(window->PDASeconds, 8);
    tick(5 + 1);
    EXPECT_EQ(window->PDASeconds, 9);
    startOrStop();
    ASSERT_EQ(ended.size(), 1u);
    EXPECT_EQ(ended[0].radSeconds, 9);
    EXPECT_EQ(ended[0].periodSeconds, 4);
    EXPECT_EQ(window->PDAPicker->seconds(), 6);
    window->close();
    QFile settings(settingsPath());
    ASSERT_TRUE(settings.open(QIODevice::ReadOnly));
    const QByteArray stored = settings.readAll();
    EXPECT_TRUE(stored.contains("PDA=6\n")) << stored.data();
    EXPECT_TRUE(stored.contains("ExhalationTime=4\n")) << stored.data();
}

// A rise that lands exactly on the target: the line says so, and no further rise is asked for.
TEST_F(Lengthened, ARiseOntoTheTargetIsTheLast)
{
    window->SetLanguage(EnglishBase);
    userSets(window->PDAPicker, 10);
    window->setLengthening({2, 1, 12});
    QStringList rises;
    QObject::connect(window->exercise(), &Exercise::radChanged,
                     [&](int rad, bool) { rises << QString::number(rad); });
    startOrStop();
    tick(10);
    EXPECT_EQ(window->LengtheningLabel->text(), "RAD 0:00:10 → 0:00:12 from the next act");
    tick();
    EXPECT_EQ(window->PDASeconds, 12);
    EXPECT_EQ(window->LengtheningLabel->text(), "RAD 0:00:12, target reached");
    tick(11 + 3 * 12);
    EXPECT_EQ(window->PDASeconds, 12);
    EXPECT_EQ(window->LengtheningLabel->text(), "RAD 0:00:12, target reached");
    EXPECT_EQ(rises, QStringList{"12"});
}

// A RAD the user sets to what it already is, on the act's last second with a rise asked for,
// withdraws the rise, and the lengthening asks again at the next step.
TEST_F(Lengthened, AUsersRadEditThatChangesNothingStillLetsTheLengtheningGoOn)
{
    window->SetLanguage(EnglishBase);
    userSets(window->PDAPicker, 3);
    window->setLengthening({1, 1, 10});
    startOrStop();
    tick(3);
    ASSERT_EQ(window->LengtheningLabel->text(), "RAD 0:00:03 → 0:00:04 from the next act");
    // Down from 3 seconds: the mode keeps the shortest act, 3.
    QTest::keyClick(window->PDAPicker, Qt::Key_Down);
    EXPECT_EQ(window->PDASeconds, 3);
    tick();
    EXPECT_EQ(window->PDASeconds, 3);
    tick(2);
    EXPECT_EQ(window->LengtheningLabel->text(), "RAD 0:00:03 → 0:00:04 from the next act");
    tick();
    EXPECT_EQ(window->PDASeconds, 4);
}

TEST_F(Lengthened, AWindowClosedDuringARiseKeepsTheRadTheExerciseBeganAt)
{
    userSets(window->PDAPicker, 10);
    window->setLengthening({5, 1, 30});
    startOrStop();
    tick(10 + 1);
    ASSERT_EQ(window->PDASeconds, 15);
    window->show();
    ASSERT_TRUE(window->close());
    QFile settings(settingsPath());
    ASSERT_TRUE(settings.open(QIODevice::ReadOnly));
    EXPECT_TRUE(settings.readAll().contains("PDA=10"));
}

// Any key out of range or unreadable means off, and the close leaves the section as the user
// wrote it.
TEST_F(Lengthened, AHostileSectionMeansOffOrIsBounded)
{
    for (const char* section : {"[Lengthening]\nStep=-5\nEveryActs=1\nTarget=20\n",
                                "[Lengthening]\nStep=abc\nEveryActs=1\nTarget=20\n",
                                "[Lengthening]\nStep=1\nEveryActs=1000\nTarget=20\n",
                                "[Lengthening]\nStep=1\nEveryActs=1\nTarget=99999999999\n",
                                "[Lengthening]\r\nStep=61\r\nEveryActs=1\r\nTarget=20\r\n",
                                "[Lengthening]\nStep=1\nEveryActs=-3\nTarget=20\n",
                                "[Lengthening]\nStep=1\nEveryActs=two\nTarget=20\n",
                                "[Lengthening]\nStep=1\nEveryActs=2.5\nTarget=20\n",
                                "[Lengthening]\nStep=1\nEveryActs=86400\nTarget=20\n",
                                "[Lengthening]\nStep=1\nEveryActs=\nTarget=20\n",
                                "[Lengthening]\nStep=0\nEveryActs=1000\nTarget=7\n"}) {
        SCOPED_TRACE(section);
        storedSettings = QByteArray("[Timer settings]\nPDA=10\n") + section;
        QFile file(settingsPath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(storedSettings);
        file.close();
        restart();
        EXPECT_TRUE(window->lengthening().isOff());
        startOrStop();
        tick(25);
        EXPECT_EQ(window->PDASeconds, 10);
        startOrStop();
        window->show();
        ASSERT_TRUE(window->close());
        QFile written(settingsPath());
        ASSERT_TRUE(written.open(QIODevice::ReadOnly));
        EXPECT_TRUE(written.readAll().contains(section));
    }
    // Repeated keys: the first counts. A target below the RAD holds it.
    QFile file(settingsPath());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("[Timer settings]\nPDA=10\n[Lengthening]\nStep=2\nStep=9\nEveryActs=1\nTarget=5\n");
    file.close();
    restart();
    EXPECT_EQ(window->lengthening(), (Lengthening{2, 1, 5}));
    startOrStop();
    tick(25);
    EXPECT_EQ(window->PDASeconds, 10);
    startOrStop();

    // Once the user sets a lengthening, it is written in place of what could not be read.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("[Timer settings]\nPDA=10\n[Lengthening]\nStep=1\nEveryActs=two\nTarget=20\n");
    file.close();
    restart();
    window->setLengthening({2, 3, 30});
    window->show();
    ASSERT_TRUE(window->close());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.readAll().contains("[Lengthening]\nStep=2\nEveryActs=3\nTarget=30\n"));
}

// The dialog reads as a person says it, in either language: "Lengthen by 1 s", "every 2 acts",
// and the line below the map "every act" rather than "every 1 act". A target not above the RAD
// keeps OK waiting, and says why.
TEST_F(Lengthened, TheDialogReadsAsSpokenAndWaitsForATargetAboveTheRad)
{
    userSets(window->PDAPicker, 10);
    struct Case
    {
        int base;
        const char* step;
        std::vector<const char*> everyActs; // at 1, 2 and 5 acts
        const char* tooShort;
        const char* everyAct;
    };
    const Case cases[] = {
        {EnglishBase,
         "Lengthen by:",
         {"1 act", "2 acts", "5 acts"},
         "Set a target above the RAD, 0:00:10, to lengthen the breath.",
         "Lengthening: +1 s every act up to 0:00:20"},
        {RussianBase,
         "Удлинять на:",
         {"1 акт", "2 акта", "5 актов"},
         "Чтобы удлинять дыхание, задайте цель больше ПДА, 0:00:10.",
         "Удлинение: +1 с после каждого акта до 0:00:20"},
    };
    for (const Case& c : cases) {
        window->SetLanguage(c.base);
        bool seen = false;
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<LengtheningDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            seen = true;
            dialog->show();
            QStringList labels;
            // As shown: the mark of each label's letter is drawn as its underline.
            for (const QLabel* label : dialog->findChildren<QLabel*>())
                labels << QString(label->text()).remove(u'&');
            EXPECT_TRUE(labels.contains(QString::fromUtf8(c.step)))
                << labels.join('|').toStdString();
            QStringList shown;
            for (const int acts : {1, 2, 5}) {
                dialog->EveryActs->setValue(acts);
                shown << dialog->EveryActs->text();
            }
            QStringList expected;
            for (const char* text : c.everyActs)
                expected << QString::fromUtf8(text);
            EXPECT_EQ(shown, expected);
            EXPECT_EQ(dialog->Step->text(),
                      c.base == EnglishBase ? "1 s" : QString::fromUtf8("1 с"));
            QPushButton* ok = dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok);
            // Off, OK is there; on with the target at the RAD, it waits and says why.
            EXPECT_TRUE(ok->isEnabled());
            EXPECT_FALSE(dialog->TooShort->isVisible());
            dialog->On->setChecked(true);
            EXPECT_TRUE(ok->isEnabled());
            userSets(dialog->Target, 10);
            EXPECT_FALSE(ok->isEnabled());
            EXPECT_TRUE(dialog->TooShort->isVisible());
            EXPECT_EQ(dialog->TooShort->text(), QString::fromUtf8(c.tooShort));
            userSets(dialog->Target, 20);
            dialog->EveryActs->setValue(1);
            EXPECT_TRUE(ok->isEnabled());
            EXPECT_FALSE(dialog->TooShort->isVisible());
            ok->click();
        });
        window->LengtheningItem->trigger();
        ASSERT_TRUE(seen);
        EXPECT_EQ(window->lengthening(), (Lengthening{1, 1, 20}));
        EXPECT_EQ(window->LengtheningLabel->text(), QString::fromUtf8(c.everyAct));
    }
}

TEST_F(Lengthened, TheDialogIsUsedByKeyboardAndCancelKeepsTheSetting)
{
    window->SetLanguage(EnglishBase);
    userSets(window->PDAPicker, 10);
    const auto answer = [](const std::function<void(LengtheningDialog*)>& act) {
        QTimer::singleShot(0, [act] {
            auto* dialog = qobject_cast<LengtheningDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            QApplication::setActiveWindow(dialog);
            act(dialog);
        });
    };
    answer([](LengtheningDialog* dialog) {
        EXPECT_EQ(dialog->windowTitle(), "Lengthen the breath");
        EXPECT_TRUE(dialog->Off->isChecked());
        EXPECT_FALSE(dialog->Step->isEnabled());
        // Down from Off to On, then Tab to each value.
        dialog->Off->setFocus();
        QTest::keyClick(dialog->Off, Qt::Key_Down);
        EXPECT_TRUE(dialog->On->isChecked());
        QTest::keyClick(dialog->On, Qt::Key_Tab);
        EXPECT_TRUE(dialog->Step->hasFocus());
        QTest::keyClick(dialog->Step, Qt::Key_Up);
        QTest::keyClick(dialog->Step, Qt::Key_Tab);
        EXPECT_TRUE(dialog->EveryActs->hasFocus());
        dialog->EveryActs->selectAll();
        QTest::keyClicks(dialog->EveryActs, "3");
        QTest::keyClick(dialog->EveryActs, Qt::Key_Return);
    });
    window->LengtheningItem->trigger();
    EXPECT_EQ(window->lengthening(), (Lengthening{2, 3, 20}));
    answer([](LengtheningDialog* dialog) {
        EXPECT_TRUE(dialog->On->isChecked());
        EXPECT_EQ(dialog->Step->value(), 2);
        dialog->Off->setChecked(true);
        QTest::keyClick(dialog, Qt::Key_Escape);
    });
    window->LengtheningItem->trigger();
    EXPECT_EQ(window->lengthening(), (Lengthening{2, 3, 20}));
}

} // namespace

using Fit = std::tuple<std::string, int>; // a locale, pixels per inch

class LineBelowTheMapFits : public WindowTest, public testing::WithParamInterface<Fit>
{
protected:
    void SetUp() override
    {
        timeLocale = QString::fromStdString(std::get<0>(GetParam()));
        pixelsPerInch = std::get<1>(GetParam());
        WindowTest::SetUp();
    }
};

// The line below the map, the session's text and the lengthening's side by side: each whole in
// either language and mode at any RAD, the longest times and counts of the locale included, and
// over no control nor each other; at the designed resolution it costs the client no room, so
// nothing scrolls.
TEST_P(LineBelowTheMapFits, WholeInEveryLocaleAndOverNoControl)
{
    window->show();
    QApplication::processEvents();
    const QSize before = window->size();
    window->setLengthening({60, 100, 86399});
    window->setSessionLength({SessionLength::Unit::Acts, SessionLength::MostActs});
    QApplication::processEvents();
    // Never wider; taller by the lines the designed size has no room for, as far as the screen
    // lets it.
    EXPECT_EQ(window->width(), before.width());
    EXPECT_GE(window->height(), before.height());
    const QScrollArea* scroll = window->findChild<QScrollArea*>();
    if (pixelsPerInch == 96) {
        EXPECT_FALSE(scroll->verticalScrollBar()->isVisible());
    }
    const auto check = [&](const char* when) {
        QApplication::processEvents();
        const QRect session(window->SessionLabel->mapTo(window.get(), QPoint()),
                            window->SessionLabel->size());
        const QRect lengthening(window->LengtheningLabel->mapTo(window.get(), QPoint()),
                                window->LengtheningLabel->size());
        EXPECT_FALSE(session.intersects(lengthening)) << when;
        // One above the other, they stand as the lines of one text do, with no line between.
        if (lengthening.top() > session.top()) {
            EXPECT_LT(lengthening.top() - session.bottom(),
                      window->SessionLabel->fontMetrics().height() / 2)
                << when;
        }
        EXPECT_LE(lengthening.right(), window->width()) << when;
        for (QLabel* line : {window->SessionLabel, window->LengtheningLabel}) {
            ASSERT_TRUE(line->isVisible()) << when;
            EXPECT_LE(line->sizeHint().width(), line->width()) << qPrintable(line->text()) << when;
            const QRect shown(line->mapTo(window.get(), QPoint()), line->size());
            // A control is seen only within the scrolled view, where the window is too small for
            // the client.
            const QRect view(scroll->viewport()->mapTo(window.get(), QPoint()),
                             scroll->viewport()->size());
            for (QWidget* control : window->findChildren<QWidget*>()) {
                if (control == line || !control->isVisible() || control->isWindow() ||
                    control->parentWidget() != window->MapGroupBox)
                    continue;
                const QRect place =
                    QRect(control->mapTo(window.get(), QPoint()), control->size()) & view;
                EXPECT_FALSE(place.intersects(shown)) << qPrintable(control->objectName()) << when;
            }
        }
    };
    for (const int base : {EnglishBase, RussianBase}) {
        window->SetLanguage(base);
        check("stopped");
        for (const bool experienced : {false, true}) {
            if (experienced)
                window->ProfiItemClick(window.get());
            // The widest times of a day, running.
            userSets(window->PDAPicker, 12 * 3600 + 59 * 60 + 38);
            startOrStop();
            tick();
            check("running");
            startOrStop();
            // The last act of a session of minutes, the most seconds of it left.
            window->setSessionLength({SessionLength::Unit::Minutes, 1});
            startOrStop();
            tick(60);
            check("in the last act");
            startOrStop();
            window->setSessionLength({SessionLength::Unit::Acts, SessionLength::MostActs});
        }
        window->BeginnerItemClick(window.get());
    }
}

INSTANTIATE_TEST_SUITE_P(Locales, LineBelowTheMapFits,
                         testing::Combine(testing::Values("en_US", "ru_RU", "de_DE", "ja_JP",
                                                          "ar_EG", "hi_IN"),
                                          testing::Values(96, 144)),
                         [](const testing::TestParamInfo<Fit>& info) {
                             return std::get<0>(info.param) + "_at_" +
                                    std::to_string(std::get<1>(info.param)) + "dpi";
                         });
