// SPDX-FileCopyrightText: 2026 Zelvan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <set>

#include <QApplication>
#include <QEvent>

#include "core/exception.h"
#include "core/colors.h"
#include "widgets/gauge.h"

namespace {

// Clears the alpha byte, so that an opaque pixel such as 0xFF000080 equals the same colour written
// as 0x000080. Both sides of a comparison must pass through this or the same mask.
constexpr QRgb rgb(QRgb c)
{
    return c & 0xFFFFFF;
}

// What a glyph pixel of the percentage shows over colour c.
constexpr QRgb Inverted(QRgb c)
{
    // qRgb sets the alpha byte to 0xFF, so the result is masked again; 0x000080 gives 0xFFFF7F.
    return rgb(qRgb(255 - qRed(c), 255 - qGreen(c), 255 - qBlue(c)));
}

// The colours a gauge's picture holds, within a column range of its inner area.
std::set<QRgb> coloursIn(const QImage& image, int fromColumn, int toColumn)
{
    // The first and last rows belong to the frame and are skipped, and toColumn itself is not
    // looked at. A set tells which colours occur, so one stray pixel is enough to fail a
    // comparison for equality.
    std::set<QRgb> colours;
    for (int y = 1; y < image.height() - 1; ++y)
        for (int x = fromColumn; x < toColumn; ++x)
            colours.insert(image.pixel(x, y) & 0xFFFFFF);
    return colours;
}

TEST(Gauge, ClampsProgressToItsRange)
{
    Gauge gauge;
    gauge.SetMaxValue(7);
    gauge.SetProgress(-3);
    EXPECT_EQ(gauge.Progress(), 0);
    EXPECT_EQ(gauge.percent(), 0);

    gauge.SetMaxValue(9);
    gauge.SetProgress(12);
    EXPECT_EQ(gauge.Progress(), 9);
    EXPECT_EQ(gauge.percent(), 100);

    // Lowering the maximum below the progress lowers the progress; raising it does not move it.
    gauge.SetProgress(7);
    gauge.SetMaxValue(5);
    EXPECT_EQ(gauge.Progress(), 5);
    gauge.SetMaxValue(10);
    EXPECT_EQ(gauge.Progress(), 5);
    EXPECT_EQ(gauge.percent(), 50);

    // An empty range must read as 0 percent and not end in a division by zero.
    gauge.SetMaxValue(0);
    EXPECT_EQ(gauge.Progress(), 0);
    EXPECT_EQ(gauge.percent(), 0);
}

TEST(Gauge, RefusesAMaximumBelowItsMinimumAndStaysAsItWas)
{
    Gauge gauge;
    gauge.resize(101, 51);
    gauge.SetMaxValue(4);
    gauge.SetProgress(3);
    const QImage before = gauge.picture();
    try {
        gauge.SetMaxValue(-2);
        // FAIL returns from the test, so the checks after the catch run only once the exception
        // has been thrown.
        FAIL() << "accepted";
    } catch (const EInvalidOperation& e) {
        EXPECT_EQ(e.message(), "Value must be between 1 and 2147483647");
    }
    EXPECT_EQ(gauge.MaxValue(), 4);
    EXPECT_EQ(gauge.Progress(), 3);
    EXPECT_EQ(gauge.picture(), before);
}

TEST(Gauge, FillsFromTheLeftWithTheTextInverted)
{
    Gauge gauge;
    gauge.resize(101, 51);
    gauge.SetMaxValue(10);
    const QRgb navy = rgb(Colors::Navy), white = rgb(Colors::White), black = rgb(Colors::Black);
    struct Case
    {
        int progress;
        int fillEnd; // first column not filled
    };
    // Columns 0 and 100 are the frame, which leaves 1 to 99 inside. At 5 of 10 the fill covers 1
    // to 49 and the empty part 50 to 99; at 0 nothing is filled, at 10 nothing is empty.
    for (const Case c : {Case{0, 1}, {5, 50}, {10, 100}}) {
        SCOPED_TRACE(c.progress);
        gauge.SetProgress(c.progress);
        const QImage image = gauge.picture();
        for (int x = 0; x < image.width(); ++x) { // the one-pixel black frame
            EXPECT_EQ(rgb(image.pixel(x, 0)), black);
            EXPECT_EQ(rgb(image.pixel(x, 50)), black);
        }
        EXPECT_EQ(rgb(image.pixel(0, 25)), black);
        EXPECT_EQ(rgb(image.pixel(100, 25)), black);
        // Each part holds its colour and the text's inverse of it, nothing in between.
        if (c.fillEnd > 1) {
            EXPECT_EQ(coloursIn(image, 1, c.fillEnd), (std::set{navy, Inverted(navy)}));
        }
        if (c.fillEnd < 100) {
            EXPECT_EQ(coloursIn(image, c.fillEnd, 100), (std::set{white, Inverted(white)}));
        }
    }
}

// Three columns wide, the gauge has frame at 0 and 2 and a single inner column, which must still
// show the fill at both ends of the range.
TEST(Gauge, ASliverShowsItsFrameAroundOneColumn)
{
    Gauge gauge;
    gauge.resize(3, 51);
    gauge.SetMaxValue(3);
    for (int progress : {0, 3}) {
        gauge.SetProgress(progress);
        const QImage image = gauge.picture();
        EXPECT_EQ(coloursIn(image, 0, 1), std::set<QRgb>{rgb(Colors::Black)});
        EXPECT_EQ(coloursIn(image, 2, 3), std::set<QRgb>{rgb(Colors::Black)});
        const QRgb fill = rgb(progress == 0 ? Colors::White : Colors::Navy);
        const auto inner = coloursIn(image, 1, 2);
        // The digits may or may not cross this one column, so the inverse colour is allowed but
        // not demanded.
        EXPECT_TRUE(inner.count(fill)) << progress;
        for (QRgb c : inner)
            EXPECT_TRUE(c == fill || c == Inverted(fill)) << std::hex << c;
    }
}

TEST(Gauge, SwitchedOffColoursInvertToo)
{
    Gauge gauge;
    gauge.resize(101, 51);
    gauge.SetBackColor(Colors::Silver);
    gauge.SetForeColor(Colors::Gray);
    gauge.SetProgress(0);
    // At progress 0 the whole inside is the back colour, and any pixel of the fore colour would
    // show up as a third member of the set.
    EXPECT_EQ(coloursIn(gauge.picture(), 1, 100),
              (std::set{rgb(Colors::Silver), Inverted(Colors::Silver)}));
}

// Counts the paint events a widget receives.
class PaintCounter : public QObject
{
public:
    bool eventFilter(QObject*, QEvent* event) override
    {
        count += event->type() == QEvent::Paint;
        // Returning false lets the event go on to the gauge, which paints as it would without the
        // counter.
        return false;
    }
    int count = 0;
};

TEST(Gauge, RepaintsExactlyWhenItsShownPercentageChanges)
{
    Gauge gauge;
    gauge.resize(101, 51);
    gauge.SetMaxValue(300);
    gauge.SetProgress(0);
    gauge.show();
    // The paints of the first showing are used up here, before the counter is installed, so they
    // are not taken for the first row's.
    QApplication::processEvents();
    PaintCounter paints;
    gauge.installEventFilter(&paints);
    struct Row
    {
        int progress;
        bool repainted;
    };
    // 300 seconds: a second is a third of a percent.
    for (const Row row : {Row{1, false}, {2, false}, {3, true}, {3, false}, {150, true}}) {
        // The rows build on one another: 1 and 2 of 300 still show 0 percent, 3 shows 1, the
        // second 3 changes nothing and 150 shows 50. Reordering them changes what is expected.
        SCOPED_TRACE(row.progress);
        paints.count = 0;
        gauge.SetProgress(row.progress);
        // A repaint asked for with update() arrives through the event loop, so the count means
        // nothing before this.
        QApplication::processEvents();
        EXPECT_EQ(paints.count > 0, row.repainted);
    }
}

} // namespace
