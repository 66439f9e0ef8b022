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
#include "panelicon/acticons.h"
#include "panelicon/panelicon.h"
#include "panelicon/phasepicture.h"
#include "texts/texttable.h"
#include "widgets/tagbutton.h"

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
    // Each count of device pixels once, from the smallest: at a higher ratio, the 22 the toolkit
    // sends panels whatever the icon has, drawn rather than scaled down.
    for (const auto& [ratio, pixels] : {std::pair<double, std::vector<int>>{1, {22, 24}},
                                        {2, {22, 44, 48}},
                                        {1.5, {22, 33, 36}}}) {
        std::vector<int> sizes;
        for (const QImage& picture : phasePictures(Colors::Yellow, 0.5, ratio))
            sizes.push_back(picture.width());
        EXPECT_EQ(sizes, pixels) << ratio;
    }
}

// The icon hands out exactly its pictures, each at its own size, as the panel's protocol fetches
// them; a size between two is the larger one scaled down.
TEST(PhasePicture, TheIconHandsOutItsPicturesAsDrawn)
{
    const std::vector<QImage> pictures = phasePictures(Colors::Green, 0.5, 2);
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

// An act's pictures are made once, one to each step of the ring: every second of an act up to 60
// seconds long, and a 60th of the way round for a longer one, which then shows the same icon for
// the seconds between.
TEST(ActIcons, EachStepOfTheRingIsOnePictureMadeOnce)
{
    const struct
    {
        int rad;
        std::vector<int> steps; // of seconds 0, 1, 2, 3 and the last
        int of;
    } acts[] = {{10, {0, 1, 2, 3, 10}, 10},
                {60, {0, 1, 2, 3, 60}, 60},
                {120, {0, 0, 1, 1, 60}, 60},
                {3600, {0, 0, 0, 0, 60}, 60}};
    for (const auto& [rad, steps, of] : acts) {
        SCOPED_TRACE(rad);
        EXPECT_EQ(ActIcons::steps(rad), of);
        EXPECT_EQ((std::vector<int>{ActIcons::step(0, rad), ActIcons::step(1, rad),
                                    ActIcons::step(2, rad), ActIcons::step(3, rad),
                                    ActIcons::step(rad, rad)}),
                  steps);
    }

    ActIcons icons;
    const qint64 second2 = icons.icon(Colors::Green, 2, 120, 1).cacheKey();
    EXPECT_EQ(icons.icon(Colors::Green, 3, 120, 1).cacheKey(), second2);
    EXPECT_NE(icons.icon(Colors::Red, 3, 120, 1).cacheKey(), second2);
    EXPECT_NE(icons.icon(Colors::Green, 4, 120, 1).cacheKey(), second2);
    const QImage drawn = phasePicture(Colors::Green, 1.0 / 60, 24);
    EXPECT_EQ(icons.icon(Colors::Green, 3, 120, 1)
                  .pixmap(QSize(24, 24))
                  .toImage()
                  .convertToFormat(drawn.format()),
              drawn);
    // Another RAD, or another screen, has pictures of its own: second 90 is the end of an act of
    // 90 and half the way round one of 180.
    const auto ringAtTwoThirds = [&icons](int rad) {
        return ringAt(icons.icon(Colors::Navy, 90, rad, 1).pixmap(QSize(24, 24)).toImage(),
                      2.0 / 3);
    };
    EXPECT_EQ(ringAtTwoThirds(90), QColor(Qt::black));
    EXPECT_EQ(ringAtTwoThirds(180), QColor(Qt::white));
    EXPECT_EQ(icons.icon(Colors::Navy, 90, 90, 1).availableSizes(),
              (QList<QSize>{{22, 22}, {24, 24}}));
    EXPECT_EQ(icons.icon(Colors::Navy, 90, 90, 2).availableSizes(),
              (QList<QSize>{{22, 22}, {44, 44}, {48, 48}}));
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

// In an act of 120 seconds the icon moves on every other second, as its ring does, and keeps the
// very icon it has between, while the tooltip tells each second.
TEST_F(PanelIconSwitch, ALongActChangesItsIconOnlyWhenTheRingMoves)
{
    window->SetLanguage(EnglishBase);
    window->show();
    auto* icon = window->findChild<PanelIcon*>();
    ASSERT_NE(icon, nullptr);
    icon->desktopAnswered(PanelIcon::Desktop::HostsIcons);
    window->PanelIconItem->trigger();
    auto* tray = icon->findChild<QSystemTrayIcon*>();
    ASSERT_NE(tray, nullptr);
    userSets(window->PDAPicker, 120);
    startOrStop();
    // Seconds 9 to 13, of the exhalation: steps 4, 5, 5, 6 and 6 of 60.
    tick(8);
    std::vector<qint64> icons;
    QStringList tips;
    for (int second = 9; second <= 13; ++second) {
        tick();
        icons.push_back(tray->icon().cacheKey());
        tips << tray->toolTip();
    }
    EXPECT_NE(icons[0], icons[1]);
    EXPECT_EQ(icons[1], icons[2]);
    EXPECT_NE(icons[2], icons[3]);
    EXPECT_EQ(icons[3], icons[4]);
    EXPECT_TRUE(tips[2].contains("Second 11 of the act, RAD 0:02:00")) << tips[2].toStdString();
    EXPECT_EQ(tips.removeDuplicates(), 0);
    // Half way round at second 60.
    tick(47);
    EXPECT_EQ(ringAt(tray->icon().pixmap(QSize(24, 24)).toImage(), 0.45), QColor(Qt::black));
    EXPECT_EQ(ringAt(tray->icon().pixmap(QSize(24, 24)).toImage(), 0.55), QColor(Qt::white));
}

} // namespace
