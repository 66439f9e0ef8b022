// SPDX-FileCopyrightText: 2026 Zelvan developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Experienced mode: the user chooses the exhalation period, the length of every unit.
#include "window/profi.h"

#include <QAction>
#include <QGroupBox>
#include <QLabel>

#include "modes/profimap.h"
#include "widgets/gauge.h"
#include "widgets/timepicker.h"
#include "window/timer.h"

void TZelvanTimer::ProfiItemClick(QObject* Sender)
{
    // The mode is chosen while stopped, even from a menu opened before an exercise began from
    // the panel.
    if (ProfiItem->isChecked() || running())
        return;
    ProfiItem->setChecked(true);
    BeginnerItem->setChecked(false);
    ExhTimeLabel->setEnabled(true);
    Period->setEnabled(true);
    // All units share one scale and one left edge.
    Gauge2->move(Gauge1->x(), Gauge2->y());
    Gauge3->move(Gauge1->x(), Gauge3->y());
    ProgressProc = ProfiProgress;
    LightsProc = ProfiLights;
    SoundProc = ProfiSounds;
    m_pdaPickerChange = &TZelvanTimer::PDAChange4Profi;
    radPickerChanged(Exercise::Change::Program);
    if (Sender == ProfiItem)
        practiceChangedByHand();
}

void TZelvanTimer::PDAChange4Profi(QObject*)
{
    const ProfiMap::Durations picked{PDAPicker->seconds(), Period->seconds()};
    const ProfiMap::Durations kept = ProfiMap::corrected(picked, MapGroupBox->width());
    if (kept.rad != picked.rad)
        PDAPicker->setTimeOfDay(SecondsToTime(kept.rad));
    if (kept.period != picked.period)
        Period->setTimeOfDay(SecondsToTime(kept.period));
    PDASeconds = kept.rad;
    ExhalationSeconds = kept.period;
    applyLayout(ProfiMap::layout(PDASeconds, ExhalationSeconds, MapGroupBox->width()));
    redrawMap();
}
