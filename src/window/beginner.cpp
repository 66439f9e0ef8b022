// SPDX-FileCopyrightText: 2026 Zelvan developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Beginner mode: the exhalation unit is fixed at 7 seconds.
#include "window/beginner.h"

#include <QAction>
#include <QLabel>

#include "modes/beginnermap.h"
#include "widgets/gauge.h"
#include "widgets/timepicker.h"
#include "window/timer.h"

void TZelvanTimer::BeginnerItemClick(QObject* Sender)
{
    // The mode is chosen while stopped, even from a menu opened before an exercise began from
    // the panel.
    if (BeginnerItem->isChecked() || running())
        return;
    BeginnerItem->setChecked(true);
    ProfiItem->setChecked(false);
    ExhTimeLabel->setEnabled(false);
    Period->setEnabled(false);
    ExhalationSeconds = BeginnerMap::ExhalationSeconds;
    Period->setTimeOfDay(SecondsToTime(BeginnerMap::ExhalationSeconds));
    // The middle and final units start under the third second of the first gauge.
    Gauge2->move(Gauge1->x() + 70, Gauge2->y());
    Gauge3->move(Gauge1->x() + 70, Gauge3->y());
    ProgressProc = BeginnerProgress;
    LightsProc = BeginnerLights;
    SoundProc = BeginnerSounds;
    m_pdaPickerChange = &TZelvanTimer::PDAChange4Beginner;
    radPickerChanged(Exercise::Change::Program);
    if (Sender == BeginnerItem)
        practiceChangedByHand();
}

void TZelvanTimer::PDAChange4Beginner(QObject*)
{
    if (PDAPicker->seconds() < BeginnerMap::ShortestRad)
        PDAPicker->setTimeOfDay(SecondsToTime(BeginnerMap::ShortestRad));
    PDASeconds = PDAPicker->seconds();
    ExhalationSeconds = BeginnerMap::ExhalationSeconds;
    applyLayout(BeginnerMap::layout(PDASeconds));
    redrawMap();
}
