// Window creation, once every control stands with its design settings.
#include "app/timer.h"

#include <QAction>

#include "app/application.h"
#include "app/messagebox.h"
#include "app/timepicker.h"
#include "core/exception.h"
#include "panel/gauge.h"
#include "texts/texttable.h"

void TZelvanTimer::FormCreate()
{
    try {
        showTimeOfDay();
        Gauge1->move(5, Gauge1->y());
        Gauge2->move(Gauge1->x() + 70, Gauge2->y());
        Gauge3->move(Gauge1->x() + 70, Gauge3->y());
        ClearGauges();
        ClearLights();
        applySettings(TimerSettings{});
    } catch (const Exception& e) {
        ShowMessage(MessageKind::Error, ApplicationTitle, e.message());
    }
    // Whatever failed above, the window never runs without a mode's procedures in its slots
    // or without a language in force.
    if (!ProgressProc)
        BeginnerItemClick(this);
    if (!RussianItem->isChecked() && !EnglishItem->isChecked())
        SetLanguage(RussianBase);
}

void TZelvanTimer::applySettings(const TimerSettings& settings)
{
    PDAPicker->setTimeOfDay(SecondsToTime(settings.pda));
    Period->setTimeOfDay(SecondsToTime(settings.exhalationTime));
    TimeItem->setChecked(settings.totalTime);
    SecondsItem->setChecked(settings.cycleTime);
    LightsItem->setChecked(settings.lights);
    ProgressItem->setChecked(settings.indicators);
    SoundsItem->setChecked(settings.sounds);
    if (settings.beginner)
        BeginnerItemClick(this);
    else
        ProfiItemClick(this);
    SetLanguage(settings.russian ? RussianBase : EnglishBase);
}
