// SPDX-FileCopyrightText: 2026 Zelvan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "windowfixture.h"

#include <functional>

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QFontInfo>
#include <QRegularExpression>
#include <QSet>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QStyle>
#include <QStyleOptionSpinBox>
#include <QTest>

#include "core/face.h"
#include "widgets/gauge.h"
#include "widgets/tagbutton.h"
#include "programmes/programmesmenu.h"
#include "widgets/timedisplay.h"
#include "widgets/timepicker.h"
#include "texts/texttable.h"

namespace {

using MainWindow = WindowTest;

// The menu's structure by the items' names, submenus in brackets.
QStringList structure(const QList<QAction*>& actions)
{
    // Works by recursion: a submenu contributes one string made of its own name and the joined
    // result of a nested call, so a menu two levels down shows up as brackets within brackets.
    // PauseItem and NoteItem inside ExerciseItem come out as the single entry
    // "ExerciseItem[PauseItem NoteItem]".
    QStringList names;
    for (const QAction* action : actions) {
        // The name is taken from the QMenu and not from the action that opens it, because the
        // expected lists below use the names of the menu objects.
        if (QMenu* menu = action->menu())
            names << menu->objectName() + "[" + structure(menu->actions()).join(' ') + "]";
        else if (action->isSeparator())
            names << "-";
        else
            names << action->objectName();
    }
    return names;
}

TEST_F(MainWindow, TheMenuBarHoldsEveryMenuInOrder)
{
    // The programmes' submenu makes its items as it opens.
    emit window->ProgrammesItem->aboutToShow();
    // Object names are compared, not captions, so the check does not depend on the interface
    // language. Because whole lists are compared, an added, missing or moved item fails the test,
    // and so does a separator out of place.
    EXPECT_EQ(
        structure(window->MainMenu1->actions()),
        QStringList(
            {"UserItem[BeginnerItem ProfiItem ProgrammesItem[ProgrammeNoneItem - "
             "ProgrammeSaveChangesItem ProgrammeSaveItem ProgrammeRenameItem ProgrammeDeleteItem] "
             "- "
             "HistoryItem]",
             "ExerciseItem[PauseItem NoteItem]",
             "SetupItem[TimeItem SecondsItem LightsItem ProgressItem SoundsItem PanelIconItem "
             "SessionItem LengtheningItem HeartRateItem LeadInItem ReminderItem "
             "LanguageItem[RussianItem EnglishItem]]",
             "HelpItem[AboutItem]"}));
}

// Walks Qt's focus chain, a ring that links the window and its child widgets, and gathers those
// that Tab can stop at. The step comes before the check, so the window itself is looked at last
// and the loop ends once the ring is closed.
TEST_F(MainWindow, OnlyThePickersAndTheButtonTakeTheFocusInTabOrder)
{
    window->ProfiItemClick(window.get()); // Period takes part only while enabled
    QList<QWidget*> chain;
    QWidget* w = window.get();
    do {
        w = w->nextInFocusChain();
        // The editor inside a spin box is a widget of its own in the chain. It belongs to its
        // picker and must not count as a second stop.
        const bool insidePicker =
            w->parentWidget() && qobject_cast<QAbstractSpinBox*>(w->parentWidget());
        // The TabFocus bit is also part of StrongFocus, so the mask accepts widgets that take
        // focus by Tab alone as well as by Tab and click, and leaves out those that take it by
        // click alone.
        if ((w->focusPolicy() & Qt::TabFocus) && w->isEnabled() && !insidePicker)
            chain << w;
    } while (w != window.get());
    EXPECT_EQ(chain, (QList<QWidget*>{window->PDAPicker, window->Period, window->StartButton}));
}

TEST_F(MainWindow, TabLeavesAPickerForTheNextControl)
{
    window->show();
    window->activateWindow();
    // Keyboard focus exists only within an active window, so without this wait focusWidget() below
    // could still be null.
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    window->PDAPicker->setFocus();
    QTest::keyClick(window->PDAPicker, Qt::Key_Tab); // Period is disabled in Beginner mode
    EXPECT_EQ(QApplication::focusWidget(), window->StartButton);
    // StartButton is the last stop, so Tab wraps round to the first picker.
    QTest::keyClick(window->StartButton, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), window->PDAPicker);
}

class ScaledWindow : public WindowTest
{
protected:
    // The density must be in place before the base SetUp runs, hence the order of the two lines.
    void SetUp() override
    {
        pixelsPerInch = 120;
        WindowTest::SetUp();
    }
};

TEST_F(ScaledWindow, ScalesEveryControlButTheMapsOwnConstants)
{
    EXPECT_EQ(window->MapGroupBox->geometry(), QRect(8, 210, 711, 396));
    EXPECT_EQ(window->PDAPicker->geometry(), QRect(10, 40, 109, 21)); // pickers keep height 21
    EXPECT_EQ(window->Period->height(), 21);
    EXPECT_EQ(window->StartButton->geometry(), QRect(73, 83, 103, 31));
    EXPECT_EQ(window->font().pixelSize(), 14);
    EXPECT_EQ(window->CycleShower->font().pixelSize(), 120);
    EXPECT_EQ(window->InhLabel->font().pixelSize(), 20);
    // Tops and heights scale; left edges and widths are the map's and do not.
    EXPECT_EQ(window->Gauge1->geometry(), QRect(5, 173, 353, 63));
    // In Beginner mode the two lower gauges start at 75. Once ProfiItemClick has run further down,
    // Gauge2 moves to 5, in line with Gauge1.
    EXPECT_EQ(window->Gauge2->x(), 75);
    EXPECT_EQ(window->Gauge3->x(), 75);
    EXPECT_EQ(window->size(), QSize(589, 529));

    // The longest exhalation period follows the scaled map.
    window->ProfiItemClick(window.get());
    EXPECT_EQ(window->Gauge2->x(), 5);
    // 1200 seconds is more than the map has room for, so the exhalation is held at 698.
    userSets(window->Period, 1200);
    EXPECT_EQ(window->ExhalationSeconds, 698);
    // The gauge starts at 5 and is 701 wide, so it ends at 706 of the map box's 711 pixels, which
    // leaves the same margin of 5 on the right as on the left.
    EXPECT_EQ(window->Gauge2->width(), 701);
}

// The match must be exact: F4 with Alt and no other modifier, and no mouse button held. Each row
// that must not close differs from the first in the key, the modifiers or the buttons.
TEST_F(MainWindow, AltF4ExactlyInAPickerCloses)
{
    struct Case
    {
        int key;
        Qt::KeyboardModifiers modifiers;
        // Mouse buttons held down while the key is released.
        Qt::MouseButtons buttons;
        bool closes;
    };
    const Case cases[] = {
        {Qt::Key_F4, Qt::AltModifier, Qt::NoButton, true},
        {Qt::Key_F4, Qt::NoModifier, Qt::NoButton, false},
        {Qt::Key_F4, Qt::AltModifier | Qt::ShiftModifier, Qt::NoButton, false},
        {Qt::Key_F4, Qt::AltModifier | Qt::ControlModifier, Qt::NoButton, false},
        {Qt::Key_F4, Qt::AltModifier, Qt::LeftButton, false},
        {Qt::Key_F3, Qt::AltModifier, Qt::NoButton, false},
        {Qt::Key_Left, Qt::NoModifier, Qt::NoButton, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.key << " " << c.modifiers << " " << c.buttons);
        // The first row closes the window, so it is shown again before each one. Otherwise the
        // rows that expect it to stay open would fail.
        window->show();
        // The handler is called directly because a key event simulated by QTest cannot carry held
        // mouse buttons.
        window->PickerKeyUp(window->PDAPicker, c.key, c.modifiers, c.buttons);
        EXPECT_EQ(window->isVisible(), !c.closes);
    }
}

TEST_F(MainWindow, AClosingKeyReleaseInEitherPickerEndsTheExerciseWithoutStoppingIt)
{
    // Period is disabled in Beginner mode, and a disabled widget gets no key events, so the mode
    // is changed before both pickers are tried.
    window->ProfiItemClick(window.get());
    for (TimePicker* picker : {window->PDAPicker, window->Period}) {
        window->show();
        startOrStop();
        tick(3);
        // A real key event this time, so the path from the picker to the window's handler is
        // tested as well, not just the handler.
        QTest::keyRelease(picker, Qt::Key_F4, Qt::AltModifier);
        EXPECT_FALSE(window->isVisible());
        // Nothing stopped it: the flag, the button and the User menu are as they were.
        EXPECT_EQ(window->StartButton->Tag, 1);
        // The User menu is disabled while an exercise runs, so finding it still disabled shows
        // that closing did not go through the stop.
        EXPECT_FALSE(window->UserItem->menuAction()->isEnabled());
        // The exercise is still running here. This call stops it, so that the next picker's
        // startOrStop() starts one instead of ending this one.
        startOrStop();
    }
}

TEST_F(MainWindow, AFreshPickersArrowsChangeItsSecondsFirst)
{
    // Once it turned 0:00:10 into 1:00:10 at the first click on the up arrow.
    struct Row
    {
        const char* how;
        // Performs the one action under test on the picker it is given.
        std::function<void(TimePicker*)> step;
        const char* shown;
    };
    const Row rows[] = {
        {"up arrow key", [](TimePicker* p) { QTest::keyClick(p, Qt::Key_Up); }, "0:00:11"},
        {"page up", [](TimePicker* p) { QTest::keyClick(p, Qt::Key_PageUp); }, "0:00:20"},
        {"a click on the up arrow",
         [](TimePicker* p) {
             // The arrow has no widget of its own, so its place is asked of the style, which draws
             // it. This keeps the click on target whatever style the test runs with.
             QStyleOptionSpinBox option;
             option.initFrom(p);
             option.subControls = QStyle::SC_SpinBoxUp;
             const QRect up =
                 p->style()->subControlRect(QStyle::CC_SpinBox, &option, QStyle::SC_SpinBoxUp, p);
             QTest::mouseClick(p, Qt::LeftButton, {}, up.center());
         },
         "0:00:11"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.how);
        // A new window for each row: the section and the value must be those of a picker nobody
        // has touched, not what the previous row left.
        restart();
        EXPECT_EQ(window->PDAPicker->currentSection(), QDateTimeEdit::SecondSection);
        EXPECT_EQ(window->Period->currentSection(), QDateTimeEdit::SecondSection);
        window->show();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        row.step(window->PDAPicker);
        // From 0:00:10 one step up gives 0:00:11, and Page Up, which a spin box counts as ten
        // steps, gives 0:00:20.
        EXPECT_EQ(window->PDAPicker->text(), row.shown);
        EXPECT_EQ(window->PDASeconds, window->PDAPicker->seconds());
    }
}

// Focus that comes by Tab or by a click on the hours takes the seconds, as at start-up: typing
// then sets the seconds, never the hours.
TEST_F(MainWindow, TypingAtStartUpAfterTabOrAnyClickSetsTheSeconds)
{
    // The click goes to the inner editor, which is what lies under the mouse in real use, and x is
    // measured from its left edge: 4 falls on the hours, half the width on the minutes. Pending
    // events are then processed, so that anything the click put off has happened before the
    // checks.
    const auto clickAt = [](TimePicker* picker, int x) {
        QWidget* edit = picker->findChild<QLineEdit*>();
        QTest::mouseClick(edit, Qt::LeftButton, {}, QPoint(x, edit->height() / 2));
        QApplication::processEvents();
    };
    const struct
    {
        const char* how;
        // Nothing: the picker has the focus the window gave it as it opened.
        std::function<void(TagButton* from, TimePicker* picker)> arrive;
    } rows[] = {
        {"as the window opens", nullptr},
        {"Tab", [](TagButton* from, TimePicker*) { QTest::keyClick(from, Qt::Key_Tab); }},
        {"Backtab", [](TagButton* from,
                       TimePicker*) { QTest::keyClick(from, Qt::Key_Tab, Qt::ShiftModifier); }},
        {"a click on the hours", [&](TagButton*, TimePicker* picker) { clickAt(picker, 4); }},
        {"a click on the hours of the picker that has the focus",
         [&](TagButton*, TimePicker* picker) {
             // The picker gets the focus beforehand, so the click itself brings no change of focus
             // and has to select the seconds by another way than the rows above.
             picker->setFocus(Qt::OtherFocusReason);
             clickAt(picker, 4);
         }},
        {"a click on the minutes of the picker that has the focus, after typing",
         [&](TagButton*, TimePicker* picker) {
             // The typed 3 leaves a number half entered. After the click, "05" must start a new
             // one, giving 5 seconds, and not carry on from the 3.
             picker->setFocus(Qt::TabFocusReason);
             QTest::keyClicks(picker, "3");
             clickAt(picker, picker->findChild<QLineEdit*>()->width() / 2);
         }},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.how);
        QFile settings(settingsPath());
        ASSERT_TRUE(settings.open(QIODevice::WriteOnly));
        // 3610 seconds is 1:00:10. With the hour set, typing into the wrong section would show:
        // "05" in the hours would give 5:00:10, and in the minutes 1:05:10, instead of 1:00:05.
        settings.write("[Timer settings]\nPDA=3610\n");
        // Closing flushes the text to disk, which must happen before restart() so that the new
        // window can read it.
        settings.close();
        restart();
        window->show();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        // An empty std::function tests as false, so the first row keeps the focus the window chose
        // for itself.
        if (row.arrive) {
            // The focus is first moved away so that the row can bring it back. With Period
            // disabled the ring has two stops, so Tab and Backtab from the button both arrive at
            // PDAPicker.
            window->StartButton->setFocus();
            row.arrive(window->StartButton, window->PDAPicker);
        }
        ASSERT_TRUE(window->PDAPicker->hasFocus());
        EXPECT_EQ(window->PDAPicker->currentSection(), QDateTimeEdit::SecondSection);
        QTest::keyClicks(window->PDAPicker, "05");
        EXPECT_EQ(window->PDAPicker->text(), "1:00:05");
        EXPECT_EQ(window->PDASeconds, 3600 + 5);
    }
}

// The desktop's volume settings call the cues' stream by a name in the interface language.
TEST_F(MainWindow, TheCuesStreamIsNamedInTheInterfaceLanguage)
{
    EXPECT_EQ(player.streamName, QString::fromUtf8("Дыхательные сигналы"));
    // The name must change at once on the running player, without a restart.
    window->EnglishItem->trigger();
    EXPECT_EQ(player.streamName, "Breathing cues");
}

TEST_F(MainWindow, TheMenuBarTakesTheDesktopsMenuFont)
{
    // QApplication::font() with a widget gives the font the desktop sets for that widget's class,
    // here the one for menus.
    const QFont menus = QApplication::font(window->UserItem);
    EXPECT_EQ(window->MainMenu1->font(), QApplication::font(window->MainMenu1));
    EXPECT_EQ(window->MainMenu1->font().family(), menus.family());
    EXPECT_EQ(window->MainMenu1->font().pointSizeF(), menus.pointSizeF());
    // A child widget normally inherits its window's font, and this shows that the menu bar does
    // not. It relies on the desktop's menu font being of another family than the window's.
    EXPECT_NE(window->MainMenu1->font().family(), window->font().family());
}

TEST_F(MainWindow, EachFaceIsDrawnInTheFamilyTheFontSettingsChooseForIt)
{
    // Asked for by the family found for it, each face is the one its own name would be drawn in,
    // bold or not, and a family no machine has is found as well.
    for (const char* family : {"Times New Roman", "MS Sans Serif", "No Such Family Anywhere"})
        for (const bool bold : {false, true}) {
            SCOPED_TRACE(family);
            QFont asked{QString::fromLatin1(family)};
            asked.setBold(bold);
            QFont found(installedFamily(family));
            found.setBold(bold);
            // QFontInfo tells which font is really used, not which was asked for. Comparing the
            // two results lets the test pass whatever fonts the machine has, as long as both names
            // lead to the same one.
            EXPECT_EQ(QFontInfo(found).family(), QFontInfo(asked).family());
            EXPECT_EQ(QFontInfo(found).bold(), QFontInfo(asked).bold());
        }
    EXPECT_EQ(QFontInfo(window->CycleShower->font()).family(),
              QFontInfo(QFont(QStringLiteral("Times New Roman"))).family());
    EXPECT_EQ(QFontInfo(window->font()).family(),
              QFontInfo(QFont(QStringLiteral("MS Sans Serif"))).family());
}

TEST_F(MainWindow, TheMenusReadAsWrittenInBothLanguages)
{
    struct Row
    {
        const char* english;
        const char* russian;
        // Reads the caption from the window at the moment of the call, so one table serves both
        // languages.
        std::function<QString(TZelvanTimer*)> shown;
    };
    // As shown: the mnemonic's marker is drawn as the underline of its letter.
    const auto shown = [](QString text) { return text.remove(QRegularExpression("&(?!&)")); };
    // Takes a pointer to a member rather than a menu, and yields a function that looks the menu up
    // in the window it is handed. The one below does the same for the text of an action.
    const auto title = [shown](QMenu* TZelvanTimer::*menu) {
        return [menu, shown](TZelvanTimer* w) { return shown((w->*menu)->title()); };
    };
    const auto text = [shown](QAction* TZelvanTimer::*item) {
        return [item, shown](TZelvanTimer* w) { return shown((w->*item)->text()); };
    };
    const Row rows[] = {
        {"User", "Пользователь", title(&TZelvanTimer::UserItem)},
        {"Beginner", "Новичок", text(&TZelvanTimer::BeginnerItem)},
        {"Experienced", "Опытный", text(&TZelvanTimer::ProfiItem)},
        {"History…", "История…", text(&TZelvanTimer::HistoryItem)},
        {"Setup", "Настройки", title(&TZelvanTimer::SetupItem)},
        {"Time", "Время занятия", text(&TZelvanTimer::TimeItem)},
        {"Seconds", "Время цикла", text(&TZelvanTimer::SecondsItem)},
        {"Lights", "Светофор", text(&TZelvanTimer::LightsItem)},
        {"Progress bars", "Индикаторы", text(&TZelvanTimer::ProgressItem)},
        {"Sounds", "Звуки", text(&TZelvanTimer::SoundsItem)},
        {"Session length…", "Длительность занятия…", text(&TZelvanTimer::SessionItem)},
        {"Lengthen the breath…", "Удлинять дыхание…", text(&TZelvanTimer::LengtheningItem)},
        {"Language", "Язык", title(&TZelvanTimer::LanguageItem)},
        {"Russian", "Русский", text(&TZelvanTimer::RussianItem)},
        {"English", "Английский", text(&TZelvanTimer::EnglishItem)},
        {"Help", "Помощь", title(&TZelvanTimer::HelpItem)},
        {"About", "О программе", text(&TZelvanTimer::AboutItem)},
    };
    for (const bool russian : {false, true}) {
        window->SetLanguage(russian ? RussianBase : EnglishBase);
        for (const Row& row : rows)
            EXPECT_EQ(row.shown(window.get()),
                      QString::fromUtf8(russian ? row.russian : row.english));
    }
    // Every item of every menu, the bar's titles included, has its own mnemonic in its menu.
    for (const bool russian : {false, true}) {
        window->SetLanguage(russian ? RussianBase : EnglishBase);
        QList<QList<QAction*>> menus = {window->MainMenu1->actions()};
        for (QMenu* menu :
             {window->UserItem, window->SetupItem, window->LanguageItem, window->HelpItem})
            menus << menu->actions();
        for (const QList<QAction*>& menu : menus) {
            // Letters go into a set while items are counted, so a clash makes the set smaller than
            // the count: two items marked on S give one key for two items.
            QSet<QChar> keys;
            int items = 0;
            for (const QAction* item : menu) {
                if (item->isSeparator())
                    continue;
                ++items;
                const QKeySequence mnemonic = QKeySequence::mnemonic(item->text());
                // Must come before the lookup below: with no marker indexOf() returns -1, and
                // adding 1 would take the first letter of the caption for a mnemonic.
                ASSERT_FALSE(mnemonic.isEmpty()) << qPrintable(item->text());
                // The letter after the marker, in lower case because mnemonics ignore case: S and
                // s would clash.
                keys << item->text()[item->text().indexOf(QRegularExpression("&(?!&)")) + 1]
                            .toLower();
            }
            EXPECT_EQ(keys.size(), items) << "two items share a mnemonic";
        }
    }
    // The group boxes show their captions with a blank at both ends, as written.
    EXPECT_EQ(window->CycleGroupBox->title(), " Текущая секунда цикла (дыхательного акта) ");
    window->SetLanguage(EnglishBase);
    EXPECT_EQ(window->MapGroupBox->title(), " Breathe map ");
}

} // namespace
