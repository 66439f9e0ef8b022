// SPDX-FileCopyrightText: 2026 Zelvan developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The breathing map read at a glance on a light and on a dark desktop.
#include <cmath>

#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QProxyStyle>
#include <QStyle>

#include "core/colors.h"
#include "widgets/gauge.h"
#include "widgets/lamp.h"
#include "widgets/mapface.h"
#include "windowfixture.h"

namespace {

// The relative luminance of a colour and the contrast ratio of two, as WCAG 2 defines them.
double luminance(QColor c)
{
    const auto channel = [](double v) {
        v /= 255;
        return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(c.red()) + 0.7152 * channel(c.green()) + 0.0722 * channel(c.blue());
}

double contrast(QColor a, QColor b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// A desktop's dark theme: light text on a dark window.
QPalette darkPalette()
{
    QPalette dark(QColor(53, 53, 53), QColor(53, 53, 53));
    for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        dark.setColor(role, Qt::white);
    dark.setColor(QPalette::Base, QColor(42, 42, 42));
    return dark;
}

// What the map shows around one lamp, as painted: its middle, its outline and the panel in a
// corner of its box, outside the circle.
struct LampPixels
{
    QColor middle, outline, panel;
};

LampPixels pixelsOf(const QImage& map, const Lamp* lamp)
{
    const QRect box = lamp->geometry();
    const int side = std::min(box.width(), box.height());
    const QPoint centre = box.center();
    return {map.pixelColor(centre), map.pixelColor(centre.x(), centre.y() - side / 2 + 1),
            map.pixelColor(box.topLeft() + QPoint(1, 1))};
}

class MapPalette : public WindowTest, public testing::WithParamInterface<bool>
{
protected:
    void SetUp() override
    {
        if (GetParam())
            QApplication::setPalette(darkPalette());
        WindowTest::SetUp();
        window->show();
    }
    void TearDown() override
    {
        WindowTest::TearDown();
        QApplication::setPalette(QApplication::style()->standardPalette());
    }

    QImage map() const { return window->MapGroupBox->grab().toImage(); }
};

TEST_P(MapPalette, ALitLampAndEveryOutlineStandOutFromThePanel)
{
    const Lighting phases[] = {Lighting::Inhalation, Lighting::Exhalation, Lighting::Push,
                               Lighting::DrawIn};
    const Lamp* lamps[] = {window->Shape1, window->Shape2, window->Shape3, window->Shape4};
    const QRgb lit[] = {Colors::Yellow, Colors::Green, Colors::Red, Colors::Navy};
    for (int i = 0; i < 4; ++i) {
        window->light(phases[i]);
        const QImage shown = map();
        const LampPixels on = pixelsOf(shown, lamps[i]);
        const LampPixels off = pixelsOf(shown, lamps[(i + 1) % 4]);
        // The colours of the map's own design, on either desktop.
        EXPECT_EQ(on.middle, QColor(lit[i]));
        EXPECT_EQ(off.middle, QColor(Colors::Silver));
        EXPECT_EQ(on.outline, QColor(Colors::Black));
        // The lamp's outline against the panel, and the lit lamp against its outline (a light
        // lamp) or against the unlit ones (the navy lamp, dark like its outline).
        EXPECT_GE(contrast(on.outline, on.panel), 3) << "lamp " << i + 1;
        EXPECT_GE(std::max(contrast(on.middle, on.outline), contrast(on.middle, off.middle)), 3)
            << "lamp " << i + 1;
    }
    // Lamps switched off keep a visible outline, grey.
    window->LightsItem->trigger();
    const LampPixels off = pixelsOf(map(), window->Shape1);
    EXPECT_EQ(off.outline, QColor(Colors::Gray));
    EXPECT_GE(contrast(off.outline, off.panel), 3);
}

TEST_P(MapPalette, AGaugesFillItsEmptyPartAndItsFrameStandOutFromEachOtherAndThePanel)
{
    window->Gauge1->SetProgress(window->Gauge1->MaxValue() / 2);
    const QImage shown = map();
    const QRect gauge = window->Gauge1->geometry();
    const int y = gauge.top() + 4; // above the percentage
    const QColor fill = shown.pixelColor(gauge.left() + 4, y);
    const QColor empty = shown.pixelColor(gauge.right() - 4, y);
    const QColor frame = shown.pixelColor(gauge.left(), y);
    const QColor panel = shown.pixelColor(gauge.left() - 2, y);
    EXPECT_EQ(fill, QColor(Colors::Navy));
    EXPECT_EQ(empty, QColor(Colors::White));
    EXPECT_GE(contrast(fill, empty), 3);
    EXPECT_GE(contrast(fill, panel), 3);
    EXPECT_GE(contrast(frame, panel), 3);
    EXPECT_GE(contrast(frame, empty), 3);
}

// A style whose own palette is dark as well: the map's face still lets an unlit lamp stand out
// from it at least as well as on a light desktop, and every outline by 3:1.
TEST(MapFace, WhereEvenTheStylesOwnPaletteIsDarkAnUnlitLampStillShows)
{
    class DarkStyle : public QProxyStyle
    {
    public:
        QPalette standardPalette() const override { return darkPalette(); }
    };
    DarkStyle style;
    const MapFace face = mapFace(darkPalette(), style);
    EXPECT_TRUE(face.ownBackground);
    const QColor panel = face.palette.color(QPalette::Window);
    const QColor lightPanel = QApplication::style()->standardPalette().color(QPalette::Window);
    EXPECT_GE(contrast(QColor(Colors::Silver), panel),
              contrast(QColor(Colors::Silver), lightPanel));
    EXPECT_GE(contrast(QColor(Colors::Black), panel), 3);
    EXPECT_GE(contrast(QColor(Colors::Navy), panel), 3);
}

INSTANTIATE_TEST_SUITE_P(Desktops, MapPalette, testing::Values(false, true),
                         [](const testing::TestParamInfo<bool>& info) {
                             return info.param ? "Dark" : "Light";
                         });

// The rest of the window follows the desktop, and the map follows it back to light.
using MapFaceSwitch = MapPalette;

TEST_P(MapFaceSwitch, OnlyTheMapKeepsItsLightFaceAndItFollowsTheDesktopBack)
{
    const QPalette light = QApplication::style()->standardPalette();
    const auto switchTo = [](const QPalette& palette) {
        QApplication::setPalette(palette);
        QApplication::processEvents(); // the change reaches the widgets as a posted event
    };
    const auto panelColour = [this] {
        return map().pixelColor(window->Shape1->geometry().topLeft() + QPoint(1, 1));
    };
    const auto paramColour = [this] {
        const QImage param = window->ParamGroupBox->grab().toImage();
        return param.pixelColor(2, param.height() - 3);
    };
    const QColor lightPanel = panelColour();
    const QColor lightParam = paramColour();

    switchTo(darkPalette());
    EXPECT_EQ(panelColour(), lightPanel);
    EXPECT_LT(paramColour().lightness(), 80) << "the rest of the window is dark";

    switchTo(light);
    EXPECT_EQ(panelColour(), lightPanel);
    EXPECT_EQ(paramColour(), lightParam);
    EXPECT_FALSE(window->MapGroupBox->autoFillBackground());
}

INSTANTIATE_TEST_SUITE_P(FromLight, MapFaceSwitch, testing::Values(false));

} // namespace
