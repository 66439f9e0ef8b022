// SPDX-FileCopyrightText: 2026 Zelvan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <QSignalSpy>
#include <QSystemTrayIcon>
#include <QTest>

#include "../common/printqstring.h"
#include "breathedexercise.h"
#include "panelicon/panelicon.h"
#include "texts/texttable.h"

namespace {

QAction* itemOf(QSystemTrayIcon* tray, const QString& text)
{
    for (QAction* action : tray->contextMenu()->actions())
        if (action->text().remove('&') == text)
            return action;
    return nullptr;
}

} // namespace

// The switch is told whether the desktop hosts icons, and why not in the interface language; the
// icon's menu and a click ask the window for what they offer, and the menu offers Begin or Stop
// as the exercise stands.
TEST(PanelIcon, AsksTheWindowThroughItsSignals)
{
    PanelIcon icon{QIcon()};
    QSignalSpy available(&icon, &PanelIcon::switchAvailable);
    icon.setLanguage(EnglishBase);
    icon.desktopAnswered(PanelIcon::Desktop::NotAnswering);
    ASSERT_GE(available.count(), 1);
    EXPECT_FALSE(available.last().at(0).toBool());
    EXPECT_EQ(available.last().at(1).toString(), "The desktop shows no icons in its panel");
    icon.setLanguage(RussianBase);
    EXPECT_EQ(available.last().at(1).toString(), "Рабочий стол не показывает значков на панели");
    icon.setLanguage(EnglishBase);
    icon.desktopAnswered(PanelIcon::Desktop::HostsIcons);
    EXPECT_TRUE(available.last().at(0).toBool());
    EXPECT_TRUE(available.last().at(1).toString().isEmpty());

    icon.setShown(true);
    auto* tray = icon.findChild<QSystemTrayIcon*>();
    ASSERT_NE(tray, nullptr);
    ASSERT_TRUE(icon.shown());
    QSignalSpy begun(&icon, &PanelIcon::beginOrStopRequested);
    QSignalSpy wanted(&icon, &PanelIcon::windowRequested);
    QSignalSpy quit(&icon, &PanelIcon::quitRequested);
    ASSERT_NE(itemOf(tray, "Begin"), nullptr);
    itemOf(tray, "Begin")->trigger();
    EXPECT_EQ(begun.count(), 1);
    icon.started(10);
    EXPECT_EQ(itemOf(tray, "Begin"), nullptr);
    ASSERT_NE(itemOf(tray, "Stop"), nullptr);
    itemOf(tray, "Show window")->trigger();
    emit tray->activated(QSystemTrayIcon::Trigger);
    ASSERT_EQ(wanted.count(), 2);
    EXPECT_FALSE(wanted.at(0).at(0).toBool()) << "Show window never hides it";
    EXPECT_TRUE(wanted.at(1).at(0).toBool()) << "a click hides the active window";
    itemOf(tray, "Quit")->trigger();
    EXPECT_EQ(quit.count(), 1);
    icon.ended();
    EXPECT_NE(itemOf(tray, "Begin"), nullptr);
}

// The tooltip says the second with what the line below the map says, whichever the icon is told
// first: a text told after the second follows once the handler has run.
TEST(PanelIcon, TheTooltipSaysTheLineBelowTheMapWhicheverComesFirst)
{
    PanelIcon icon{QIcon()};
    icon.setLanguage(EnglishBase);
    icon.desktopAnswered(PanelIcon::Desktop::HostsIcons);
    icon.setShown(true);
    auto* tray = icon.findChild<QSystemTrayIcon*>();
    ASSERT_NE(tray, nullptr);
    icon.started(10);
    BreathedExercise breathed(10);

    icon.setSessionText("Acts left: 3");
    icon.second(breathed.next());
    EXPECT_EQ(tray->toolTip(), "Zelvan\nSecond 1 of the act, RAD 0:00:10\nTotal time 0:00:01\n"
                               "Acts left: 3");

    icon.second(breathed.next());
    icon.setSessionText("Acts left: 2");
    icon.setLengtheningText("RAD 0:00:10 → 0:00:11 in 2 acts");
    icon.setHeartText("Heart rate: 64 bpm, swing 9.0, mean 9.0");
    EXPECT_TRUE(QTest::qWaitFor([tray] { return tray->toolTip().endsWith("mean 9.0"); }));
    EXPECT_EQ(tray->toolTip(), "Zelvan\nSecond 2 of the act, RAD 0:00:10\nTotal time 0:00:02\n"
                               "Acts left: 2\nRAD 0:00:10 → 0:00:11 in 2 acts\n"
                               "Heart rate: 64 bpm, swing 9.0, mean 9.0");
    // While the menu is open the tooltip waits, so that it never covers the menu's items; it
    // catches up as the menu closes.
    emit tray->contextMenu()->aboutToShow();
    icon.second(breathed.next());
    icon.setSessionText("Acts left: 1");
    QCoreApplication::processEvents();
    EXPECT_TRUE(tray->toolTip().contains("Second 2 of the act")) << tray->toolTip().toStdString();
    emit tray->contextMenu()->aboutToHide();
    EXPECT_EQ(tray->toolTip(), "Zelvan\nSecond 3 of the act, RAD 0:00:10\nTotal time 0:00:03\n"
                               "Acts left: 1\nRAD 0:00:10 → 0:00:11 in 2 acts\n"
                               "Heart rate: 64 bpm, swing 9.0, mean 9.0");
    icon.ended();
    EXPECT_EQ(tray->toolTip(), "Zelvan");
}

// The menu offers the programmes to begin, told before the icon is there or after, hidden while
// there are none and disabled while an exercise runs.
TEST(PanelIcon, ItsMenuBeginsAProgrammeWhileStopped)
{
    PanelIcon icon{QIcon()};
    icon.setLanguage(EnglishBase);
    ProgrammeList list;
    list.programmes = {{"Path", "Path"}, {"Evening, long", "Evening, long"}};
    icon.setProgrammes(list);
    icon.desktopAnswered(PanelIcon::Desktop::HostsIcons);
    icon.setShown(true);
    auto* tray = icon.findChild<QSystemTrayIcon*>();
    ASSERT_NE(tray, nullptr);
    QAction* programmes = itemOf(tray, "Begin a programme");
    ASSERT_NE(programmes, nullptr);
    ASSERT_TRUE(programmes->menu());
    EXPECT_TRUE(programmes->isVisible());
    QStringList shown;
    for (QAction* action : programmes->menu()->actions())
        shown << action->text().remove('&');
    EXPECT_EQ(shown, (QStringList{"Path", "Evening, long"}));
    QSignalSpy requested(&icon, &PanelIcon::programmeRequested);
    programmes->menu()->actions().at(1)->trigger();
    ASSERT_EQ(requested.count(), 1);
    EXPECT_EQ(requested.at(0).at(0).toString(), "Evening, long");
    // The one in force is marked, as in the User menu, and it alone.
    list.inForce = "Evening, long";
    list.programmes[1].shown = "Evening, long (changed)";
    icon.setProgrammes(list);
    QStringList marked;
    for (QAction* action : programmes->menu()->actions())
        if (action->isChecked())
            marked << action->text().remove('&');
    EXPECT_EQ(marked, QStringList{"Evening, long (changed)"});
    icon.started(10);
    EXPECT_FALSE(programmes->isEnabled());
    icon.ended();
    EXPECT_TRUE(programmes->isEnabled());
    icon.setProgrammes({});
    EXPECT_FALSE(programmes->isVisible());
}
