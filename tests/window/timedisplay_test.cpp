// SPDX-FileCopyrightText: 2026 Zelvan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QPaintEvent>
#include <QRegion>

#include "widgets/timedisplay.h"

namespace {

// Remembers what each paint event was asked to repaint.
class PaintLog : public QObject
{
public:
    // The region is copied into the list because the event does not outlive its delivery.
    // Returning false lets the display go on to paint as usual.
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            regions << static_cast<QPaintEvent*>(event)->region();
        return false;
    }
    QList<QRegion> regions;
};

// The box around the pixels darker than `threshold`.
QRect ink(const QImage& image, int threshold)
{
    // Starts null, and uniting with a null rectangle gives the other one, so an image without dark
    // pixels yields an empty box. Dark pixels at (3, 2) and (5, 4) give left 3, right 5 and width
    // 3.
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < threshold)
                box |= QRect(x, y, 1, 1);
    return box;
}

class TimeDisplayTest : public testing::Test
{
protected:
    // The first paintings are let through before the log is installed, so it holds only what the
    // tests themselves cause.
    void SetUp() override
    {
        QFont font(QStringLiteral("Times New Roman"));
        font.setPixelSize(96);
        display.setFont(font);
        display.setGeometry(0, 0, 369, 148);
        display.setText(QStringLiteral("0:00:09"));
        display.show();
        QApplication::processEvents();
        display.installEventFilter(&log);
    }

    TimeDisplay display;
    PaintLog log;
};

TEST_F(TimeDisplayTest, ShowsItsTextAtTheTopRightBlackOrGreyedOut)
{
    const QRect black = ink(display.grab().toImage(), 60);
    EXPECT_GT(black.width(), 250);
    EXPECT_GE(black.right(), display.width() - 12); // right-aligned
    EXPECT_LT(black.top(), 30);                     // at the top
    EXPECT_LT(black.bottom(), 110);

    display.setEnabled(false);
    const QImage grey = display.grab().toImage();
    EXPECT_TRUE(ink(grey, 60).isEmpty()); // no black left
    // The higher threshold takes in the grey text, which shows that it was greyed and not simply
    // left out.
    EXPECT_GT(ink(grey, 200).width(), 250);
}

TEST_F(TimeDisplayTest, RepaintsOnlyTheBandOfItsTextAndOnlyWhenItChanges)
{
    // The same text as in SetUp(), so nothing may be repainted once the event loop has run.
    display.setText(QStringLiteral("0:00:09"));
    QApplication::processEvents();
    EXPECT_TRUE(log.regions.isEmpty()) << "the same text was painted again";

    display.setText(QStringLiteral("0:00:10"));
    QApplication::processEvents();
    ASSERT_EQ(log.regions.size(), 1);
    // Taken before grab(), which paints the display as well and so may add to the log.
    const QRect band = log.regions[0].boundingRect();
    const QRect drawn = ink(display.grab().toImage(), 60);
    EXPECT_TRUE(band.contains(drawn)) << "the new text lies outside what was repainted";
    EXPECT_LT(band.height(), drawn.height() + 8); // a band of the glyphs, not the whole box
}

// Pixels along the middle rows of the dark ink that are neither background nor ink: the soft
// edges of the glyphs' stems, in device pixels.
int softEdgePixels(const QImage& image)
{
    const QRect box = ink(image, 100);
    // The bottom left corner is free of text, which stands at the top right.
    const int background = qGray(image.pixel(0, image.height() - 1));
    int soft = 0;
    // The middle third only: a box with top 10 and height 90 gives rows 40 to 69.
    for (int y = box.top() + box.height() / 3; y < box.top() + 2 * box.height() / 3; ++y)
        for (int x = box.left(); x <= box.right(); ++x) {
            const int g = qGray(image.pixel(x, y));
            // For a background of 240, greys from 49 to 191 count as soft.
            if (g > background / 5 && g < background * 4 / 5)
                ++soft;
        }
    return soft;
}

TEST_F(TimeDisplayTest, DigitsAreAsSharpAsTheToolkitsOwnTextAtTwiceTheRatio)
{
    if (display.devicePixelRatioF() != 2)
        GTEST_SKIP()
            << "needs a screen of pixel ratio 2; run again so by window.at_twice_the_ratio";
    const QImage shown = display.grab().toImage();
    ASSERT_EQ(shown.width(), 2 * display.width());

    QImage drawn(shown.size(), QImage::Format_RGB32);
    // Set before painting, so that the painter takes the display's logical coordinates while
    // filling twice as many pixels each way.
    drawn.setDevicePixelRatio(2);
    // The display's own background, so both images are measured against the same limits.
    drawn.fill(shown.pixel(0, shown.height() - 1));
    QPainter painter(&drawn);
    painter.setFont(display.face());
    painter.drawText(display.rect(), Qt::AlignRight | Qt::AlignTop, display.text());
    painter.end();

    const int ours = softEdgePixels(shown);
    const int toolkits = softEdgePixels(drawn);
    EXPECT_GT(toolkits, 0);
    // A quarter more is allowed: 400 soft pixels in the toolkit's text permit up to 500 here.
    EXPECT_LE(ours, toolkits + toolkits / 4) << "the digits are softer than the toolkit's own";
}

} // namespace
