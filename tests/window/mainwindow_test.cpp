#include "windowfixture.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QMenuBar>
#include <QTest>

#include "app/tagbutton.h"
#include "app/timepicker.h"
#include "panel/gauge.h"

namespace {

using MainWindow = WindowTest;

// The menu's structure by the items' names, submenus in brackets.
QStringList structure(const QList<QAction*>& actions)
{
    QStringList names;
    for (const QAction* action : actions) {
        if (QMenu* menu = action->menu())
            names << menu->objectName() + "[" + structure(menu->actions()).join(' ') + "]";
        else
            names << action->objectName();
    }
    return names;
}

TEST_F(MainWindow, TheMenuBarHoldsEveryMenuInOrder)
{
    EXPECT_EQ(structure(window->MainMenu1->actions()),
              QStringList({"UserItem[BeginnerItem ProfiItem]",
                           "SetupItem[TimeItem SecondsItem LightsItem ProgressItem SoundsItem "
                           "LanguageItem[RussianItem EnglishItem]]",
                           "HelpItem[AboutItem]"}));
}

TEST_F(MainWindow, OnlyThePickersAndTheButtonTakeTheFocusInTabOrder)
{
    window->ProfiItemClick(window.get()); // Period takes part only while enabled
    QList<QWidget*> chain;
    QWidget* w = window.get();
    do {
        w = w->nextInFocusChain();
        const bool insidePicker =
            w->parentWidget() && qobject_cast<QAbstractSpinBox*>(w->parentWidget());
        if ((w->focusPolicy() & Qt::TabFocus) && w->isEnabled() && !insidePicker)
            chain << w;
    } while (w != window.get());
    EXPECT_EQ(chain, (QList<QWidget*>{window->PDAPicker, window->Period, window->StartButton}));
}

TEST_F(MainWindow, TabLeavesAPickerForTheNextControl)
{
    window->show();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    window->PDAPicker->setFocus();
    QTest::keyClick(window->PDAPicker, Qt::Key_Tab); // Period is disabled in Beginner mode
    EXPECT_EQ(QApplication::focusWidget(), window->StartButton);
    QTest::keyClick(window->StartButton, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), window->PDAPicker);
}

class ScaledWindow : public WindowTest
{
protected:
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
    EXPECT_EQ(window->Gauge2->x(), 75);
    EXPECT_EQ(window->Gauge3->x(), 75);
    EXPECT_EQ(window->size(), QSize(589, 529));

    // The longest exhalation period follows the scaled map.
    window->ProfiItemClick(window.get());
    EXPECT_EQ(window->Gauge2->x(), 5);
    userSets(window->Period, 1200);
    EXPECT_EQ(window->ExhalationSeconds, 698);
    EXPECT_EQ(window->Gauge2->width(), 701);
}

TEST_F(MainWindow, AltF4ExactlyInAPickerCloses)
{
    struct Case
    {
        int key;
        Qt::KeyboardModifiers modifiers;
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
        window->show();
        window->PickerKeyUp(window->PDAPicker, c.key, c.modifiers, c.buttons);
        EXPECT_EQ(window->isVisible(), !c.closes);
    }
}

TEST_F(MainWindow, AClosingKeyReleaseInEitherPickerEndsTheExerciseWithoutStoppingIt)
{
    window->ProfiItemClick(window.get());
    for (TimePicker* picker : {window->PDAPicker, window->Period}) {
        window->show();
        window->StartButtonClick(window->StartButton);
        tick(3);
        QTest::keyRelease(picker, Qt::Key_F4, Qt::AltModifier);
        EXPECT_FALSE(window->isVisible());
        // Nothing stopped it: the flag, the button and the User menu are as they were.
        EXPECT_EQ(window->StartButton->Tag, 1);
        EXPECT_FALSE(window->UserItem->menuAction()->isEnabled());
        window->StartButtonClick(window->StartButton);
    }
}

} // namespace
