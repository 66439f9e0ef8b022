// SPDX-FileCopyrightText: 2026 Zelvan developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What a second of the exercise repaints: the digits and the lamps paint what lies behind them
// themselves, so the group boxes they stand in are not repainted under them every second.
#include "windowfixture.h"

#include <QApplication>
#include <QGroupBox>
#include <QStyle>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include "widgets/lamp.h"
#include "widgets/timedisplay.h"

namespace {

// Counts the paint events each watched widget receives.
class PaintCounter : public QObject
{
public:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++counts[watched];
        return false;
    }
    std::map<QObject*, int> counts;
};

// A darker desktop palette, to see what is painted behind the digits follow it.
QPalette darkPalette()
{
    QPalette dark(QColor(53, 53, 53), QColor(53, 53, 53));
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        dark.setColor(role, Qt::white);
    return dark;
}

class Repaints : public WindowTest
{
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        QApplication::processEvents();
    }
    void TearDown() override
    {
        WindowTest::TearDown();
        QApplication::setPalette(QApplication::style()->standardPalette());
    }

    // The pixels of `rect`, in `widget`'s coordinates, as the whole window shows them and as
    // `face`, the widget's parent, paints them by itself: they must be the same.
    static void expectFaceShowsThrough(QWidget* window, QWidget* widget, const QRect& rect)
    {
        QWidget* face = widget->parentWidget();
        const QImage shown = window->grab().toImage();
        QImage alone(face->size(), QImage::Format_ARGB32_Premultiplied);
        alone.fill(Qt::transparent);
        face->render(&alone, QPoint(), QRegion(), QWidget::DrawWindowBackground);
        int differing = 0;
        for (int y = rect.top(); y <= rect.bottom(); ++y)
            for (int x = rect.left(); x <= rect.right(); ++x) {
                const QPoint inFace = widget->mapTo(face, QPoint(x, y));
                const QPoint inWindow = widget->mapTo(window, QPoint(x, y));
                differing += shown.pixel(inWindow) != alone.pixel(inFace);
            }
        EXPECT_EQ(differing, 0) << qPrintable(widget->objectName()) << " over " << rect.width()
                                << "x" << rect.height() << " pixels";
    }
    void expectFacesShowThrough()
    {
        for (TimeDisplay* display : {window->TimeShower, window->CycleShower})
            expectFaceShowsThrough(window.get(), display,
                                   QRect(0, display->height() - 4, display->width(), 4));
        for (Lamp* lamp : {window->Shape1, window->Shape2, window->Shape3, window->Shape4})
            expectFaceShowsThrough(window.get(), lamp, QRect(0, 0, 6, 6));
    }
};

TEST_F(Repaints, ASecondRepaintsTheDigitsAndLampsButNotTheGroupBoxesBehindThem)
{
    PaintCounter paints;
    const QList<QGroupBox*> boxes = window->findChildren<QGroupBox*>();
    ASSERT_FALSE(boxes.isEmpty());
    for (QGroupBox* box : boxes)
        box->installEventFilter(&paints);
    for (QWidget* w : std::initializer_list<QWidget*>{window->CycleShower, window->Shape1})
        w->installEventFilter(&paints);
    // Begin repaints the parameters' box behind its button and pickers, once.
    startOrStop();
    QApplication::processEvents();
    paints.counts.clear();
    for (int second = 0; second < 12; ++second) {
        tick();
        QApplication::processEvents();
    }
    EXPECT_GE(paints.counts[window->CycleShower], 12);
    EXPECT_GE(paints.counts[window->Shape1], 2) << "the inhalation lamp went out and lit again";
    for (QGroupBox* box : boxes)
        EXPECT_EQ(paints.counts[box], 0) << qPrintable(box->objectName());
}

TEST_F(Repaints, WhatLiesBehindTheDigitsAndLampsIsTheirBoxesFaceOnEveryPalette)
{
    startOrStop();
    tick(3);
    QApplication::processEvents();
    expectFacesShowThrough();

    QApplication::setPalette(darkPalette());
    QApplication::processEvents();
    tick();
    QApplication::processEvents();
    ASSERT_LT(window->CycleShower->grab().toImage().pixelColor(1, 140).lightness(), 80);
    expectFacesShowThrough();

    QApplication::setPalette(QApplication::style()->standardPalette());
    QApplication::processEvents();
    expectFacesShowThrough();
}

// The window's first frame paints each box once: the digits and lamps in it are painted over it
// as it stands, and what they keep of its face for the seconds after is rendered once the frame
// is out.
class FirstFrame : public Repaints
{
protected:
    void SetUp() override { WindowTest::SetUp(); }
};

TEST_F(FirstFrame, PaintsEachBoxOnceAndTheSecondsAfterShowItsFaceThroughTheDigitsAndLamps)
{
    PaintCounter paints;
    for (QGroupBox* box : window->findChildren<QGroupBox*>())
        box->installEventFilter(&paints);
    // What the boxes had painted when the expose that painted the frame had been handled.
    class AtFirstExpose : public QObject
    {
    public:
        explicit AtFirstExpose(const PaintCounter& paints) : m_paints(paints) {}
        bool eventFilter(QObject*, QEvent* event) override
        {
            if (event->type() == QEvent::Expose && !m_seen) {
                m_seen = true;
                QTimer::singleShot(0, this, [this] { counts = m_paints.counts; });
            }
            return false;
        }
        std::map<QObject*, int> counts;

    private:
        const PaintCounter& m_paints;
        bool m_seen = false;
    } atFirstExpose(paints);
    window->winId();
    window->windowHandle()->installEventFilter(&atFirstExpose);
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    QApplication::processEvents();
    for (QGroupBox* box : {window->TimeGroupBox, window->CycleGroupBox, window->MapGroupBox})
        EXPECT_EQ(atFirstExpose.counts[box], 1) << qPrintable(box->objectName());

    startOrStop();
    tick();
    QApplication::processEvents();
    expectFacesShowThrough();
}

} // namespace
