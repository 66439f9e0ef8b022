// SPDX-FileCopyrightText: 2026 Zelvan developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What a screen reader finds in the window and hears from it, and the keyboard's ways in.
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QFile>
#include <QTest>
#include <QtGui/private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

#include "desktop/phaseannouncer.h"
#include "texts/texttable.h"
#include "widgets/gauge.h"
#include "widgets/lamp.h"
#include "widgets/tagbutton.h"
#include "widgets/timedisplay.h"
#include "widgets/timepicker.h"
#include "windowfixture.h"

namespace {

// The phases announced while a test listens, as a screen reader gets them.
std::vector<QString> announced;

// Qt takes the update handler as a plain function, with no room for captured state, so what it
// hears goes into the file-level vector above. Name changes of other objects are dropped by the
// cast. The name is read while the event is being delivered, so each entry keeps the wording of
// that moment even if the announcer is renamed later.
void listen(QAccessibleEvent* event)
{
    if (event->type() == QAccessible::NameChanged && qobject_cast<PhaseAnnouncer*>(event->object()))
        announced.push_back(event->accessibleInterface()->text(QAccessible::Name));
}

class Accessibility : public WindowTest
{
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        // The vector outlives a single test, so it is emptied here, and the handler goes in only
        // afterwards: nothing done during the base set-up is counted as an announcement.
        announced.clear();
        QAccessible::installUpdateHandler(listen);
        // As when a screen reader has asked: without it nothing is sent.
        QGuiApplicationPrivate::platformIntegration()->accessibility()->setActive(true);
    }
    void TearDown() override
    {
        // Both settings belong to the whole process. They are undone before the base tear-down, so
        // that nothing sent while the fixture is taken down reaches listen(), and the next test
        // starts without them.
        QGuiApplicationPrivate::platformIntegration()->accessibility()->setActive(false);
        QAccessible::installUpdateHandler(nullptr);
        WindowTest::TearDown();
    }

    // The interface belongs to Qt's own cache, so callers must not delete it. Qt returns null for
    // an object it has no interface for, which is why some tests assert on the result before using
    // it.
    static QAccessibleInterface* of(QObject* object)
    {
        return QAccessible::queryAccessibleInterface(object);
    }
};

TEST_F(Accessibility, EveryElementHasItsRoleAndANameInTheInterfaceLanguage)
{
    struct Row
    {
        QWidget* control;
        QAccessible::Role role;
        const char* english;
        const char* russian;
    };
    // Built once, before either language is set: the loop below reads the same widget pointers on
    // both passes, so changing the language has to rename the widgets in place.
    const Row rows[] = {
        {window->PDAPicker, QAccessible::SpinBox, "RAD", "ПДА"},
        {window->Period, QAccessible::SpinBox, "Exhalation time", "Период выдоха"},
        {window->TimeShower, QAccessible::StaticText, "Total time of exercise",
         "Общее время занятия"},
        {window->CycleShower, QAccessible::StaticText, "Current second of cycle (respiratory act)",
         "Текущая секунда цикла (дыхательного акта)"},
        {window->Shape1, QAccessible::CheckBox, "Inhalation", "Вдох"},
        {window->Shape2, QAccessible::CheckBox, "Exhalation", "Выдох"},
        {window->Shape3, QAccessible::CheckBox, "Stomach push or air suction",
         "Толчок животом или подсос воздуха"},
        {window->Shape4, QAccessible::CheckBox, "Stomach draw-in", "Поджатие живота"},
        {window->StartButton, QAccessible::Button, "Begin", "Начать"},
    };
    // Both languages are set explicitly, so the result doesn't depend on the one the window opened
    // in, and the second pass shows that an already named window is renamed.
    for (const int base : {EnglishBase, RussianBase}) {
        window->SetLanguage(base);
        const bool english = base == EnglishBase;
        // The accessible name is the same in both languages and isn't the title bar's text, which
        // holds the time of day.
        EXPECT_EQ(of(window.get())->text(QAccessible::Name), "Zelvan");
        for (const Row& row : rows) {
            QAccessibleInterface* element = of(row.control);
            // An assertion rather than an expectation, as the next lines dereference the pointer.
            ASSERT_NE(element, nullptr);
            EXPECT_EQ(element->role(), row.role) << row.english;
            EXPECT_EQ(element->text(QAccessible::Name),
                      QString::fromUtf8(english ? row.english : row.russian));
        }
        EXPECT_EQ(window->StartButton->toolTip(),
                  english ? "Begin or stop the exercise (F5)"
                          : QString::fromUtf8("Начать или остановить занятие (F5)"));
    }
}

TEST_F(Accessibility, TheValuesAndStatesAreWhatTheWindowShows)
{
    userSets(window->PDAPicker, 10);
    startOrStop();
    // Three ticks stay inside the first act of 10 seconds, so the total and the cycle displays
    // both read 0:00:03 below.
    tick(3);
    // The pickers' times as text, not the toolkit's 0 of 0 to 0.
    EXPECT_EQ(of(window->PDAPicker)->text(QAccessible::Value), "0:00:10");
    EXPECT_EQ(of(window->PDAPicker)->valueInterface(), nullptr);
    // A reader may ask for the text interface instead of the value, so the whole range from 0 to
    // characterCount() has to give the same time.
    QAccessibleTextInterface* rad = of(window->PDAPicker)->textInterface();
    ASSERT_NE(rad, nullptr);
    EXPECT_EQ(rad->text(0, rad->characterCount()), "0:00:10");
    EXPECT_EQ(of(window->Period)->text(QAccessible::Value), "0:00:07");
    // The displays' texts.
    for (TimeDisplay* display : {window->TimeShower, window->CycleShower}) {
        QAccessibleTextInterface* text = of(display)->textInterface();
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(text->text(0, text->characterCount()), "0:00:03");
    }
    // One lamp checked: the lit one.
    const Lamp* lamps[] = {window->Shape1, window->Shape2, window->Shape3, window->Shape4};
    // litLamp() counts from 1 and the array from 0, hence i + 1. At second 3 of 10 the exhalation
    // has begun, so lamp 2 is the one expected to be checked.
    for (int i = 0; i < 4; ++i) {
        QAccessibleInterface* lamp = of(const_cast<Lamp*>(lamps[i]));
        // Checkable lets a reader tell lit from unlit; read-only tells it that the user can't
        // switch the lamp.
        EXPECT_TRUE(lamp->state().checkable);
        EXPECT_TRUE(lamp->state().readOnly);
        EXPECT_EQ(lamp->state().checked, litLamp() == i + 1) << "lamp " << i + 1;
    }
    // The gauges' values, ranges and percentages.
    for (Gauge* gauge : {window->Gauge1, window->Gauge2, window->Gauge3}) {
        QAccessibleInterface* bar = of(gauge);
        ASSERT_EQ(bar->role(), QAccessible::ProgressBar);
        QAccessibleValueInterface* value = bar->valueInterface();
        ASSERT_NE(value, nullptr);
        // The expected numbers come from the gauge itself, so this checks that the two agree, not
        // what the gauge should show. The first gauge stands at 3 of 10 here.
        EXPECT_EQ(value->currentValue().toInt(), gauge->Progress());
        EXPECT_EQ(value->minimumValue().toInt(), gauge->MinValue());
        EXPECT_EQ(value->maximumValue().toInt(), gauge->MaxValue());
        EXPECT_EQ(bar->text(QAccessible::Value), QStringLiteral("%1%").arg(gauge->percent()));
    }
}

// The phases a running exercise announces, by the second of the exercise at which each begins
// (Begin announces the first), as the modes' maps light them.
struct Announcing
{
    // Chooses the mode. A beginner's run leaves the window's period alone, so there the period
    // below serves only the test's name.
    bool experienced;
    int rad;
    int period;
    // Ticks made after Begin. The runs go one second past the RAD (11 for 10, 31 for 30), so that
    // the return to the inhalation is heard too.
    int seconds;
    // Seconds count from Begin and don't start over with the act: the second act of a RAD of 10
    // begins at 11, not at 1.
    std::vector<std::pair<int, const char*>> phases;
};

// A run named by its mode and durations where a test's name is printed, rather than by its bytes.
void PrintTo(const Announcing& run, std::ostream* out)
{
    *out << (run.experienced ? "Experienced" : "Beginner") << ", RAD " << run.rad << ", period "
         << run.period;
}

// The English names, equal to those of the lamps, so a test that compares with them sets the
// English language first.
const char* const In = "Inhalation";
const char* const Out = "Exhalation";
const char* const Push = "Stomach push or air suction";
const char* const Draw = "Stomach draw-in";

// The listening set-up comes from Accessibility. Only the parameter interface is added, because
// testing::TestWithParam would bring in testing::Test a second time.
class PhaseAnnouncements : public Accessibility, public testing::WithParamInterface<Announcing>
{};

TEST_P(PhaseAnnouncements, EachPhaseIsNamedOnceAsItBeginsAndNothingWhileStopped)
{
    const Announcing& run = GetParam();
    window->SetLanguage(EnglishBase);
    // The mode comes before the period, as the period's picker is disabled in the beginner's mode.
    if (run.experienced) {
        window->ProfiItemClick(window.get());
        userSets(window->Period, run.period);
    }
    userSets(window->PDAPicker, run.rad);
    // Lamps switched off: the phases are still told, as the sounds tell them.
    window->LightsItem->trigger();
    tick(3); // stopped: nothing
    EXPECT_TRUE(announced.empty());

    std::vector<std::pair<int, QString>> told;
    startOrStop();
    // Whatever Begin itself announced, before any tick, is put at second 0.
    for (const QString& phase : announced)
        told.emplace_back(0, phase);
    for (int second = 1; second <= run.seconds; ++second) {
        // The size before the tick marks off what this second added. A phase named twice in one
        // second would give two pairs and fail the comparison, as would one repeated in a later
        // second.
        const std::size_t before = announced.size();
        tick();
        for (std::size_t i = before; i < announced.size(); ++i)
            told.emplace_back(second, announced[i]);
    }
    startOrStop();
    // Ticks after Stop add nothing to told, so a late announcement shows up only in the size
    // compared at the end.
    tick(3);
    std::vector<std::pair<int, QString>> expected;
    for (const auto& [second, phase] : run.phases)
        expected.emplace_back(second, QString::fromLatin1(phase));
    EXPECT_EQ(told, expected);
    EXPECT_EQ(announced.size(), expected.size()) << "told after Stop";
}

TEST_F(Accessibility, ABeginAfterAStopInTheInhalationNamesTheInhalationAgain)
{
    window->SetLanguage(EnglishBase);
    startOrStop();
    tick();
    startOrStop();
    startOrStop();
    // The tick at second 1 is still in the inhalation and adds nothing. The second entry comes
    // from the second Begin, so the phase remembered from the stopped exercise must not silence
    // it.
    EXPECT_EQ(announced, (std::vector<QString>{In, In}));
}

// The end of a session is heard once, after the phase of its last second.
TEST_F(Accessibility, TheSessionsCompletionIsAnnouncedOnce)
{
    window->SetLanguage(EnglishBase);
    userSets(window->PDAPicker, 3);
    // One act of 3 seconds: the third tick completes the session.
    window->setSessionLength({SessionLength::Unit::Acts, 1});
    startOrStop();
    tick(3);
    // The exercise has stopped by itself, with no second startOrStop().
    ASSERT_EQ(window->StartButton->Tag, 0);
    EXPECT_EQ(std::count(announced.begin(), announced.end(), "Session complete"), 1);
    EXPECT_EQ(announced.back(), "Session complete");
    tick(2);
    EXPECT_EQ(std::count(announced.begin(), announced.end(), "Session complete"), 1);
}

// The pushes fall a period apart, counted from second 2, and last one second each. A RAD of 30
// with a period of 7 has them at 9, 16 and 23; the next would be 30, but the last second of the
// act is the draw-in. A RAD of 10 with a period of 3 has them at 5 and 8. A beginner's act of 10
// has none.
INSTANTIATE_TEST_SUITE_P(
    Modes, PhaseAnnouncements,
    testing::Values(
        Announcing{false, 10, 7, 11, {{0, In}, {3, Out}, {10, Draw}, {11, In}}},
        Announcing{false,
                   30,
                   7,
                   31,
                   {{0, In},
                    {3, Out},
                    {9, Push},
                    {10, Out},
                    {16, Push},
                    {17, Out},
                    {23, Push},
                    {24, Out},
                    {30, Draw},
                    {31, In}}},
        Announcing{
            true,
            10,
            3,
            11,
            {{0, In}, {3, Out}, {5, Push}, {6, Out}, {8, Push}, {9, Out}, {10, Draw}, {11, In}}}),
    [](const testing::TestParamInfo<Announcing>& info) {
        // Builds names such as Experienced_RAD10_period3. GoogleTest allows no spaces or commas in
        // them, so PrintTo's text can't serve here, and two runs with equal mode, RAD and period
        // would clash.
        const Announcing& run = info.param;
        return std::string(run.experienced ? "Experienced" : "Beginner") + "_RAD" +
               std::to_string(run.rad) + "_period" + std::to_string(run.period);
    });

TEST_F(Accessibility, ANewExerciseTellsItsFirstPhaseAgainAndTheLanguageInForce)
{
    window->SetLanguage(EnglishBase);
    startOrStop();
    startOrStop();
    window->SetLanguage(RussianBase);
    startOrStop();
    // Two entries only: changing the language while stopped announces nothing by itself.
    EXPECT_EQ(announced, (std::vector<QString>{"Inhalation", QString::fromUtf8("Вдох")}));
}

TEST_F(Accessibility, TheStartKeyBeginsAndStopsFromAPickerAndQuitClosesLikeAltF4)
{
    window->ProfiItemClick(window.get()); // the period's picker takes keys too
    window->show();
    window->activateWindow();
    // Shortcuts work only in the active window, so going on without it would fail for the wrong
    // reason.
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    window->PDAPicker->setFocus();
    QTest::keyClick(window->PDAPicker, Qt::Key_F5);
    EXPECT_EQ(window->StartButton->Tag, 1);
    // Sent to the other picker, so that stopping is checked from there as well.
    QTest::keyClick(window->Period, Qt::Key_F5);
    EXPECT_EQ(window->StartButton->Tag, 0);
    EXPECT_EQ(window->PDAPicker->seconds(), 10) << "the key reached the picker";

    userSets(window->PDAPicker, 25);
    // With the old file gone, one found at the end can only have been written by this Quit, and 25
    // differs from the opening 10.
    QFile::remove(settingsPath());
    // The platform's Quit key (Ctrl+Q on the desktops; this headless platform names none).
    const QList<QKeySequence> quit = TZelvanTimer::QuitKeys();
    // front() on an empty list is undefined, so the test ends here if there is no key.
    ASSERT_FALSE(quit.isEmpty());
    EXPECT_EQ(quit.front(), QKeySequence(Qt::CTRL | Qt::Key_Q));
    QTest::keySequence(window.get(), quit.front());
    EXPECT_FALSE(window->isVisible());
    QFile settings(settingsPath());
    ASSERT_TRUE(settings.open(QIODevice::ReadOnly)) << "Quit wrote no settings";
    EXPECT_TRUE(settings.readAll().contains("PDA=25"));
}

} // namespace
