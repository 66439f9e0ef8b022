// SPDX-FileCopyrightText: 2026 Zelvan developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Window creation, once every control stands with its design settings.
#include "window/timer.h"

#include <QAction>
#include <QDir>
#include <QScreen>

#include "core/exception.h"
#include "leadin/leadin.h"
#include "messages/messagebox.h"
#include "settings/settingsfile.h"
#include "texts/texttable.h"
#include "widgets/gauge.h"
#include "widgets/timepicker.h"

void TZelvanTimer::FormCreate()
{
    try {
        m_pixelsPerInch = m_services.pixelsPerInch.value_or(qRound(screen()->logicalDotsPerInch()));
        scaleTo(m_pixelsPerInch);
        showTimeOfDay();
        // The gauges' edges are the map's own and are not scaled.
        Gauge1->move(5, Gauge1->y());
        Gauge2->move(Gauge1->x() + 70, Gauge2->y());
        Gauge3->move(Gauge1->x() + 70, Gauge3->y());
        ClearGauges();
        ClearLights();
        // The arrows, the wheel and PageUp/PageDown change the seconds first, not the hours. (A
        // Left key sent to a picker would do no more, since its fields stop at the hours instead
        // of wrapping round to the seconds; and a key event made up before the window is shown
        // brings down the Wayland input context of a compositor without a seat.)
        PDAPicker->setCurrentSection(QDateTimeEdit::SecondSection);
        Period->setCurrentSection(QDateTimeEdit::SecondSection);
        const TimerSettings settings = readSettings(settingsPath());
        applySettings(settings);
        // One named on the command line is taken as it is; the one the settings keep, as the
        // user left it.
        const bool named = !m_services.programme.isEmpty();
        const QString programme =
            named ? m_services.programme : QString::fromStdString(settings.programme);
        if (!programme.isEmpty())
            emit programmeNamed(programme, !named && settings.programmeChanged);
    } catch (const Exception& e) {
        ShowException(e.message());
    }
    // Whatever failed above, the window never runs without a mode's procedures in its slots
    // or without a language in force.
    if (!ProgressProc)
        BeginnerItemClick(this);
    if (!RussianItem->isChecked() && !EnglishItem->isChecked())
        SetLanguage(RussianBase);
}

QString TZelvanTimer::settingsPath() const
{
    return QDir(m_services.settingsFolder).filePath(SettingsFileName);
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
    PanelIconItem->setChecked(settings.panelIcon);
    if (settings.beginner)
        BeginnerItemClick(this);
    else
        ProfiItemClick(this);
    m_sessionLength = SessionLength::of(settings.sessionUnit, settings.sessionAmount);
    m_lengthening = settings.keepLengtheningKeys
                        ? Lengthening{}
                        : Lengthening::of(settings.lengtheningStep, settings.lengtheningEveryActs,
                                          settings.lengtheningTarget);
    // Off, the file says what the user left in it; its keys stay so until a lengthening is set.
    m_keepLengtheningKeys = m_lengthening.isOff();
    m_leadInSeconds = isLeadIn(settings.leadInSeconds) ? settings.leadInSeconds : 0;
    emit sessionLengthChanged(m_sessionLength);
    emit lengtheningChanged(m_lengthening);
    setStrap({QString::fromStdString(settings.strapName),
              QString::fromStdString(settings.strapAddress)});
    SetLanguage(settings.russian ? RussianBase : EnglishBase);
}
