// SPDX-FileCopyrightText: 2026 Zelvan developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The exercise clock: the tick, Start and Stop, and playing the cues.
#include "window/timer.h"

#include <QDir>
#include <QMenu>
#include <QTime>

#include "core/exception.h"
#include "exercise/exercise.h"
#include "messages/messagebox.h"
#include "modes/modemap.h"
#include "sound/cuecheck.h"
#include "sound/cueplayer.h"
#include "texts/texttable.h"
#include "widgets/gauge.h"
#include "widgets/tagbutton.h"
#include "widgets/timedisplay.h"
#include "widgets/timepicker.h"

void TZelvanTimer::showTimeOfDay()
{
    setWindowTitle(
        timeText(QTime::currentTime().msecsSinceStartOfDay() / (SecondsPerDay * 1000.0)));
}

void TZelvanTimer::TimerTimer(QObject*)
{
    showTimeOfDay();
    if (!running())
        return;
    if (m_exercise->state() == Exercise::State::LeadIn) {
        // Its last second out, the exercise begins as Begin without a lead-in begins it.
        if (m_exercise->leadInLeft() > 1) {
            m_exercise->countDown();
            showLeadIn();
        } else {
            showBeginning();
            m_exercise->countDown();
        }
        return;
    }
    const Exercise::Step step = m_exercise->step();
    if (step.held)
        return;
    CycleSecond = m_exercise->cycleSecond();
    TotalTime = ElapsedTime(m_exercise->elapsedSeconds());
    if (step.newAct) {
        ClearGauges();
        ClearLights();
        // A RAD asked for at this boundary: the act that begins is breathed at it from its
        // first second, laid out for it as a user's edit would be.
        if (step.radAtNextAct)
            setRad(*step.radAtNextAct);
    }
    workOutSecond();
    if (ProgressItem->isChecked())
        ProgressProc();
    if (LightsItem->isChecked())
        LightsProc();
    if (SecondsItem->isChecked())
        CycleShower->setText(timeText(SecondsToTime(CycleSecond)));
    if (TimeItem->isChecked())
        TimeShower->setText(timeText(TotalTime));
    // Last, so that a cue that fails stops the exercise after its second has been drawn.
    if (SoundsItem->isChecked())
        SoundProc();
    if (m_exercise->shown(m_shownSecond.phase, m_shownSecond.cue))
        StartButtonClick(this);
}

void TZelvanTimer::workOutSecond()
{
    m_shownSecond = ModeMap::second(practiceMode(), CycleSecond, PDASeconds, ExhalationSeconds,
                                    Gauge2->MaxValue());
}

bool TZelvanTimer::running() const
{
    return StartButton->Tag != 0;
}

void TZelvanTimer::StartButtonClick(QObject*)
{
    if (!running()) {
        // The last exercise's map stayed drawn for the RAD it ended at; this one is breathed at
        // the RAD the picker shows.
        if (PDAPicker->seconds() != PDASeconds)
            radPickerChanged(Exercise::Change::Program);
        // What the exercise is breathed by is set while stopped.
        for (QAction* item : {UserItem->menuAction(), SessionItem, LengtheningItem, LeadInItem})
            item->setEnabled(false);
        StartButton->setText(LoadText(languageBase() + TextOffset::StopText));
        StartButton->Tag = 1;
        const Exercise::Start start{.mode = practiceMode(),
                                    .length = m_sessionLength,
                                    .programme = m_programme,
                                    .leadInSeconds = m_leadInSeconds};
        if (start.leadInSeconds > 0) {
            m_exercise->begin(start);
            clearDisplays();
            showLeadIn();
        } else {
            showBeginning();
            m_exercise->begin(start);
        }
    } else {
        for (QAction* item : {UserItem->menuAction(), SessionItem, LengtheningItem, LeadInItem})
            item->setEnabled(true);
        StartButton->setText(LoadText(languageBase() + TextOffset::BeginText));
        StartButton->Tag = 0;
        const bool begun = m_exercise->running();
        m_exercise->end();
        // A lead-in stopped leaves the displays at zero, as they were at its start.
        if (!begun)
            clearDisplays();
        returnToUsersRad();
    }
}

void TZelvanTimer::clearDisplays()
{
    CycleSecond = 0;
    workOutSecond();
    CycleShower->setText(timeText(SecondsToTime(0)));
    TotalTime = ElapsedTime(0);
    TimeShower->setText(timeText(TotalTime));
    ClearGauges();
    ClearLights();
}

void TZelvanTimer::showBeginning()
{
    clearDisplays();
    if (LightsItem->isChecked())
        light(Lighting::Inhalation);
}

void TZelvanTimer::showLeadIn()
{
    if (SecondsItem->isChecked())
        CycleShower->setText(timeText(SecondsToTime(m_exercise->leadInLeft())));
    // The count has a tick of its own, unlike any second of an act; one that cannot be played
    // stops the lead-in, as a failing cue stops an exercise.
    if (SoundsItem->isChecked() && !cueGuard([this] { playCue(Cue::EndCycle); }))
        StartButtonClick(this);
}

void TZelvanTimer::PlayWave(const QString& fileName)
{
    // The cue files lie beside the program, whatever the working folder is.
    const QString path = QDir(m_services.programFolder).filePath(fileName);
    if (!m_services.cuePlayer->play(path))
        throw EMCIDeviceError(QStringLiteral("Ошибка воспроизведения звука."));
}

void TZelvanTimer::playCue(Cue cue)
{
    PlayWave(cueFile(cue));
}

void TZelvanTimer::playSecondCue()
{
    cueGuard([this] {
        if (m_shownSecond.cue)
            playCue(*m_shownSecond.cue);
    });
}

bool TZelvanTimer::cueGuard(const std::function<void()>& body)
{
    try {
        body();
        return true;
    } catch (const Exception& e) {
        // The box opens once the tick has returned, since the timer does not fire while its
        // own handler runs, and the caption must go on showing the time of day under it. The
        // exercise stops within this tick, once its second has been told: the ticks that arrive
        // while the box is open then only refresh the caption, so no further cue is tried and
        // no second box comes up. A box a listener raises as the exercise ends comes after this
        // one.
        ShowAfterwards(
            [message = e.messageIn(languageBase())] { ShowMessage(MessageKind::Error, message); });
        m_exercise->endAfterThisSecond(ExerciseEnd::CueFailure);
        return false;
    }
}

int TZelvanTimer::languageBase() const
{
    return RussianItem->isChecked() ? RussianBase : EnglishBase;
}

PracticeMode TZelvanTimer::practiceMode() const
{
    return ProfiItem->isChecked() ? PracticeMode::Experienced : PracticeMode::Beginner;
}
