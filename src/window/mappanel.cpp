// SPDX-FileCopyrightText: 2026 Zelvan developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The breathing map panel as the clock and the modes drive it.
#include "window/timer.h"

#include <QAction>
#include <QEvent>
#include <QGroupBox>

#include "core/colors.h"
#include "widgets/gauge.h"
#include "widgets/lamp.h"
#include "widgets/mapface.h"

void TZelvanTimer::ClearGauges()
{
    for (Gauge* gauge : {Gauge1, Gauge2, Gauge3})
        gauge->SetProgress(0);
}

// Silver is the unlit colour, the same one light() gives the lamps of the other phases.
void TZelvanTimer::ClearLights()
{
    for (Lamp* lamp : {Shape1, Shape2, Shape3, Shape4})
        lamp->setFillColor(Colors::Silver);
}

void TZelvanTimer::SetLights(QColor shape1, QColor shape2, QColor shape3, QColor shape4)
{
    Shape1->setFillColor(shape1);
    Shape2->setFillColor(shape2);
    Shape3->setFillColor(shape3);
    Shape4->setFillColor(shape4);
}

// Sets all four lamps each time, so lighting one phase also puts out the one before it.
void TZelvanTimer::light(Lighting lighting)
{
    using namespace Colors;
    switch (lighting) {
    case Lighting::Inhalation:
        SetLights(Yellow, Silver, Silver, Silver);
        break;
    case Lighting::Exhalation:
        SetLights(Silver, Green, Silver, Silver);
        break;
    case Lighting::Push:
        SetLights(Silver, Silver, Red, Silver);
        break;
    case Lighting::DrawIn:
        SetLights(Silver, Silver, Silver, Navy);
        break;
    }
}

// Changes widths and scales only. A gauge whose entry has no maximum keeps the scale it had.
void TZelvanTimer::applyLayout(const MapLayout& layout)
{
    Gauge* gauges[] = {Gauge1, Gauge2, Gauge3};
    for (std::size_t i = 0; i < layout.size(); ++i) {
        gauges[i]->resize(layout[i].width, gauges[i]->height());
        if (layout[i].maximum)
            gauges[i]->SetMaxValue(*layout[i].maximum);
    }
}

// An empty entry leaves its gauge where it stands, which is different from an entry of 0.
void TZelvanTimer::applyProgress(const GaugeProgress& progress)
{
    Gauge* gauges[] = {Gauge1, Gauge2, Gauge3};
    for (std::size_t i = 0; i < progress.size(); ++i)
        if (progress[i])
            gauges[i]->SetProgress(*progress[i]);
}

// The calls are made in order and each sets all four lamps, so the last one decides: Inhalation
// followed by Push leaves only Shape3 lit. An empty list leaves the lamps as they were.
void TZelvanTimer::applyLights(const LampCalls& calls)
{
    for (const Lighting lighting : calls)
        light(lighting);
}

// The second is worked out first because the mode's procedures only apply what shownSecond()
// holds. No cue is played here, so changing a duration redraws the map silently.
void TZelvanTimer::redrawMap()
{
    workOutSecond();
    if (ProgressItem->isChecked())
        ProgressProc();
    if (LightsItem->isChecked())
        LightsProc();
}

void TZelvanTimer::paintMapFace()
{
    const MapFace face = mapFace(palette(), *style());
    MapGroupBox->setPalette(face.palette);
    MapGroupBox->setAutoFillBackground(face.ownBackground);
}

void TZelvanTimer::changeEvent(QEvent* event)
{
    // The desktop switched between a light and a dark palette, or the style changed.
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::StyleChange)
        paintMapFace();
    // The base class gets every event, including the two handled above.
    QMainWindow::changeEvent(event);
}
