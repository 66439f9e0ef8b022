#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QPaintEvent>
#include <QRegion>

#include "panel/timedisplay.h"

namespace {

// Remembers what each paint event was asked to repaint.
class PaintLog : public QObject
{
public:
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
    EXPECT_GT(ink(grey, 200).width(), 250);
}

TEST_F(TimeDisplayTest, RepaintsOnlyTheBandOfItsTextAndOnlyWhenItChanges)
{
    display.setText(QStringLiteral("0:00:09"));
    QApplication::processEvents();
    EXPECT_TRUE(log.regions.isEmpty()) << "the same text was painted again";

    display.setText(QStringLiteral("0:00:10"));
    QApplication::processEvents();
    ASSERT_EQ(log.regions.size(), 1);
    const QRect band = log.regions[0].boundingRect();
    const QRect drawn = ink(display.grab().toImage(), 60);
    EXPECT_TRUE(band.contains(drawn)) << "the new text lies outside what was repainted";
    EXPECT_LT(band.height(), drawn.height() + 8); // a band of the glyphs, not the whole box
}

} // namespace
