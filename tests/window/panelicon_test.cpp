// SPDX-FileCopyrightText: 2026 Zelvan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "windowfixture.h"

#include <cmath>
#include <numbers>

#include <QAction>
#include <QFile>
#include <QMenu>
#include <QSystemTrayIcon>

#include "about/programpicture.h"
#include "core/colors.h"
#include "listeners/panelicon.h"
#include "listeners/phasepicture.h"
#include "panel/tagbutton.h"
#include "texts/texttable.h"

namespace {

// WCAG's contrast ratio of two colours.
double contrast(QColor a, QColor b)
{
    const auto luminance = [](QColor c) {
        const auto channel = [](double v) {
            v /= 255;
            return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * channel(c.red()) + 0.7152 * channel(c.green()) + 0.0722 * channel(c.blue());
    };
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The ring at its middle, `turn` of the way round clockwise from twelve o'clock.
QColor ringAt(const QImage& picture, double turn)
{
    const double d = picture.width();
    const double edge = std::max(1.0, std::floor(d / 20));
    const double ring = std::max(2.0, std::round(d * 3 / 16));
    const double radius = d / 2 - edge - ring / 2;
    const double angle = 2 * std::numbers::pi * turn;
    return picture.pixelColor(int(d / 2 + radius * std::sin(angle)),
                              int(d / 2 - radius * std::cos(angle)));
}

// The panel icon at every size and ratio: the centre in the phase's lamp colour, the ring black
// as far as the act has gone and white beyond, an edge grey enough for light and dark panels.
TEST(PhasePicture, ShowsThePhaseAndTheActAtEverySize)
{
    const struct
    {
        Lighting phase;
        QRgb centre;
    } phases[] = {{Lighting::Inhalation, qRgb(255, 255, 0)},
                  {Lighting::Exhalation, qRgb(0, 128, 0)},
                  {Lighting::Push, qRgb(255, 0, 0)},
                  {Lighting::DrawIn, qRgb(0, 0, 128)}};
    // The part of the act gone, and whether the ring is filled an eighth of the way round and
    // five eighths of the way.
    const struct
    {
        double done;
        bool eighth, fiveEighths;
    } acts[] = {{0, false, false}, {0.375, true, false}, {0.75, true, true}, {1, true, true}};
    const QColor black(Qt::black), white(Qt::white);
    for (const auto& [phase, centre] : phases)
        for (const auto& [done, eighth, fiveEighths] : acts)
            for (const int size : PanelIconSizes)
                for (const int ratio : {1, 2}) {
                    const int d = size * ratio;
                    SCOPED_TRACE(testing::Message() << "phase " << int(phase) << ", done " << done
                                                    << ", " << size << " px at ratio " << ratio);
                    const QImage picture = phasePicture(phaseColor(phase), done, d);
                    ASSERT_EQ(picture.size(), QSize(d, d));
                    EXPECT_EQ(picture.pixel(d / 2, d / 2), centre);
                    EXPECT_EQ(ringAt(picture, 0.125) == black, eighth);
                    EXPECT_EQ(ringAt(picture, 0.625) == black, fiveEighths);
                    EXPECT_EQ(ringAt(picture, 0.125) == white, !eighth);
                    EXPECT_EQ(ringAt(picture, 0.625) == white, !fiveEighths);
                    // The outermost line, at twelve o'clock.
                    const QColor edge = picture.pixelColor(d / 2, 0);
                    EXPECT_GT(edge.alpha(), 240);
                    EXPECT_GE(contrast(edge, white), 3);
                    EXPECT_GE(contrast(edge, black), 3);
                    // Transparent outside the circle.
                    EXPECT_EQ(picture.pixelColor(0, 0).alpha(), 0);
                }
    // The disc in its phase's colour, from the centre up: never smaller at a larger size; and at
    // the act's last second, a navy disc inside the full black ring keeps a light line between
    // them, which stands out from both.
    int lastDisc = 0;
    for (const int size : PanelIconSizes)
        for (const int ratio : {1, 2}) {
            const int d = size * ratio;
            SCOPED_TRACE(testing::Message() << size << " px at ratio " << ratio);
            const QImage picture = phasePicture(Colors::Navy, 1.0, d);
            int disc = 0;
            while (picture.pixel(d / 2, d / 2 - disc - 1) == Colors::Navy)
                ++disc;
            if (ratio == 1) {
                EXPECT_GE(disc, lastDisc);
                lastDisc = disc;
            }
            // The lightest pixel on the way up from the disc to the ring.
            QColor between = black;
            for (int y = d / 2 - disc - 1; y > 0 && picture.pixelColor(d / 2, y) != black; --y)
                if (picture.pixelColor(d / 2, y).lightness() > between.lightness())
                    between = picture.pixelColor(d / 2, y);
            // A grey line, though 3:1 from each, blurs into both at these sizes: a light one.
            EXPECT_GE(contrast(between, QColor(Colors::Navy)), 7) << between.name().toStdString();
            EXPECT_GE(contrast(between, black), 7) << between.name().toStdString();
        }
    // Each count of device pixels once, from the smallest.
    std::vector<int> sizes;
    for (const QImage& picture : phasePictures(Colors::Yellow, 0.5))
        sizes.push_back(picture.width());
    EXPECT_EQ(sizes, (std::vector<int>{16, 22, 24, 32, 44, 48, 64, 96}));
}

// The icon hands out exactly its pictures, each at its own size, as the panel's protocol fetches
// them; a size between two is the larger one scaled down.
TEST(PhasePicture, TheIconHandsOutItsPicturesAsDrawn)
{
    const std::vector<QImage> pictures = phasePictures(Colors::Green, 0.5);
    const QIcon icon = iconOf(pictures);
    QList<QSize> sizes;
    for (const QImage& picture : pictures)
        sizes << picture.size();
    EXPECT_EQ(icon.availableSizes(), sizes);
    for (const QImage& picture : pictures)
        EXPECT_EQ(icon.pixmap(picture.size()).toImage().convertToFormat(picture.format()), picture)
            << picture.width();
    EXPECT_EQ(icon.pixmap(QSize(40, 40)).size(), QSize(40, 40));
}

class PanelIconSwitch : public WindowTest
{};

// Here the desktop hosts no panel icons: the item, off by default, says so once the Setup menu
// is looked at, in the interface language, and a switch set on elsewhere is kept as it is.
TEST_F(PanelIconSwitch, WhereTheDesktopHostsNoneTheItemSaysWhyAndKeepsTheSetting)
{
    EXPECT_FALSE(window->PanelIconItem->isChecked());
    EXPECT_EQ(window->PanelIconItem->text().remove('&'), "Значок на панели");
    emit window->SetupItem->aboutToShow();
    EXPECT_FALSE(window->PanelIconItem->isEnabled());
    EXPECT_EQ(window->PanelIconItem->toolTip(),
              LoadText(RussianBase + TextOffset::PanelIconUnavailable));
    window->EnglishItem->trigger();
    EXPECT_EQ(window->PanelIconItem->text().remove('&'), "Icon in the panel");
    EXPECT_EQ(window->PanelIconItem->toolTip(), "The desktop shows no icons in its panel");

    // A close that never set it writes nothing of it.
    window->close();
    QFile settings(settingsPath());
    ASSERT_TRUE(settings.open(QIODevice::ReadOnly));
    EXPECT_FALSE(settings.readAll().contains("PanelIcon"));

    settings.close();
    ASSERT_TRUE(settings.open(QIODevice::WriteOnly | QIODevice::Truncate));
    settings.write("[Switches]\nPanelIcon=1\n");
    settings.close();
    restart();
    EXPECT_TRUE(window->PanelIconItem->isChecked());
    emit window->SetupItem->aboutToShow();
    EXPECT_FALSE(window->PanelIconItem->isEnabled());
    window->close();
    settings.close();
    ASSERT_TRUE(settings.open(QIODevice::ReadOnly));
    EXPECT_TRUE(settings.readAll().contains("[Switches]\nPanelIcon=1\n"));
}

// Where the desktop hosts panel icons: "Show window" in the icon's menu and a click on the icon
// bring back a window the user minimized, as they do a hidden one; after a Stop, or a session's
// end, the icon's menu offers Begin again.
TEST_F(PanelIconSwitch, TheIconBringsBackAMinimizedWindowAndOffersBeginAfterTheEnd)
{
    window->SetLanguage(EnglishBase);
    window->show();
    auto* icon = window->findChild<PanelIcon*>();
    ASSERT_NE(icon, nullptr);
    icon->desktopAnswered(PanelIcon::Desktop::HostsIcons);
    EXPECT_TRUE(window->PanelIconItem->isEnabled());
    window->PanelIconItem->trigger();
    auto* tray = icon->findChild<QSystemTrayIcon*>();
    ASSERT_NE(tray, nullptr);
    EXPECT_TRUE(icon->shown());
    const auto item = [tray](const char* text) {
        for (QAction* action : tray->contextMenu()->actions())
            if (action->text().remove('&') == text)
                return action;
        return static_cast<QAction*>(nullptr);
    };
    ASSERT_NE(item("Show window"), nullptr);

    for (const auto& [how, bringBack] :
         {std::pair<const char*, std::function<void()>>{"Show window",
                                                        [&] { item("Show window")->trigger(); }},
          {"a click", [&] { emit tray->activated(QSystemTrayIcon::Trigger); }}}) {
        SCOPED_TRACE(how);
        window->showMinimized();
        ASSERT_TRUE(window->isMinimized());
        bringBack();
        EXPECT_FALSE(window->isMinimized());
        EXPECT_TRUE(window->isVisible());
    }

    // Stop, and a session's end: the program's own picture again, and Begin offered. On the way,
    // the tooltip says where the lengthening goes, as the line below the map does.
    userSets(window->PDAPicker, 10);
    window->setLengthening({1, 2, 12});
    const auto programShown = [tray] {
        return tray->icon().pixmap(48).toImage() == QIcon(programPicture()).pixmap(48).toImage();
    };
    EXPECT_TRUE(programShown());
    ASSERT_NE(item("Begin"), nullptr);
    item("Begin")->trigger();
    EXPECT_NE(window->StartButton->Tag, 0);
    EXPECT_NE(item("Stop"), nullptr);
    tick(2);
    EXPECT_FALSE(programShown());
    EXPECT_EQ(tray->toolTip(), "Zelvan\nSecond 2 of the act, RAD 0:00:10\nTotal time 0:00:02\n"
                               "RAD 0:00:10 → 0:00:11 in 2 acts");
    item("Stop")->trigger();
    EXPECT_TRUE(programShown());
    EXPECT_NE(item("Begin"), nullptr);
    window->setSessionLength({SessionLength::Unit::Acts, 1});
    startOrStop();
    tick(10);
    ASSERT_EQ(window->StartButton->Tag, 0);
    EXPECT_TRUE(programShown());
    EXPECT_NE(item("Begin"), nullptr);
    EXPECT_EQ(item("Stop"), nullptr);
}

} // namespace
