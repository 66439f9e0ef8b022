// SPDX-FileCopyrightText: 2026 Zelvan developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The display switches of the Setup menu. Each decides from its mark whether it switches its
// element off (marked) or on, and changes the element's look at once. The tick reads the marks
// afresh every second.
#include "window/timer.h"

#include <QAction>
#include <QLabel>

#include "core/colors.h"
#include "widgets/gauge.h"
#include "widgets/lamp.h"
#include "widgets/timedisplay.h"

namespace {

// Switching a time display off greys it out at the zero time; on, it shows `text` at once.
void switchShower(QAction* item, TimeDisplay* shower, const QString& text)
{
    const bool on = !item->isChecked();
    item->setChecked(on);
    shower->setEnabled(on);
    shower->setText(on ? text : ZeroTimeText);
}

} // namespace

void TZelvanTimer::TimeItemClick(QObject*)
{
    switchShower(TimeItem, TimeShower, timeText(TotalTime));
}

void TZelvanTimer::SecondsItemClick(QObject*)
{
    switchShower(SecondsItem, CycleShower, timeText(SecondsToTime(CycleSecond)));
}

void TZelvanTimer::LightsItemClick(QObject*)
{
    const bool on = !LightsItem->isChecked();
    LightsItem->setChecked(on);
    if (!on)
        ClearLights();
    for (Lamp* lamp : {Shape1, Shape2, Shape3, Shape4})
        lamp->setOutlineColor(on ? Colors::Black : Colors::Gray);
    if (on)
        LightsProc();
    for (QLabel* phase : {InhLabel, ExhLabel, AirSuckLabel, DrawInLabel})
        phase->setEnabled(on);
}

void TZelvanTimer::ProgressItemClick(QObject*)
{
    const bool on = !ProgressItem->isChecked();
    ProgressItem->setChecked(on);
    if (!on)
        ClearGauges();
    for (Gauge* gauge : {Gauge1, Gauge2, Gauge3})
        gauge->SetBackColor(on ? Colors::White : Colors::Silver);
    for (Gauge* gauge : {Gauge1, Gauge2, Gauge3})
        gauge->SetForeColor(on ? Colors::Navy : Colors::Gray);
    if (on)
        ProgressProc();
}

void TZelvanTimer::SoundsItemClick(QObject* Sender)
{
    // A cue already playing plays on.
    SoundsItem->setChecked(!SoundsItem->isChecked());
    if (Sender == SoundsItem)
        practiceChangedByHand();
}

void TZelvanTimer::PanelIconItemClick(QObject*)
{
    const bool on = !PanelIconItem->isChecked();
    PanelIconItem->setChecked(on);
    emit panelIconSwitched(on);
}
