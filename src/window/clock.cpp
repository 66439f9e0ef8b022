// SPDX-FileCopyrightText: 2026 Zelvan developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The exercise clock: the tick, Start and Stop, and playing the cues.
#include "window/timer.h"

#include <algorithm>
#include <utility>

#include <QDir>
#include <QMenu>
#include <QTime>

#include "core/exception.h"
#include "messages/messagebox.h"
#include "modes/modemap.h"
#include "panel/gauge.h"
#include "panel/tagbutton.h"
#include "panel/timedisplay.h"
#include "panel/timepicker.h"
#include "sound/cuecheck.h"
#include "sound/cueplayer.h"
#include "texts/texttable.h"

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
    ++CycleSecond;
    TotalTime = ElapsedTime(++m_elapsedSeconds);
    // "Exceeds" rather than "equals RAD + 1": a RAD lowered below the current second during an
    // exercise starts a new act at the next tick.
    if (CycleSecond >= PDASeconds + 1) {
        // The act ends here, and it was whole only if its last second was shown as such: one
        // whose RAD was raised at that second runs on, and is counted at its new last second.
        if (m_actEndShown) {
            ++m_actsCompleted;
            // Its last second was the one before this.
            m_radReached = std::max(m_radReached, CycleSecond - 1);
        }
        CycleSecond = 1;
        ClearGauges();
        ClearLights();
        // A RAD asked for at this boundary: the act that begins is breathed at it from its
        // first second, laid out for it as a user's edit would be.
        if (const std::optional<int> rad = std::exchange(m_radAtNextAct, std::nullopt))
            setRad(*rad);
    }
    m_actEndShown = CycleSecond == PDASeconds;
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
    tellSecond();
    if (m_endingAfterSecond)
        StartButtonClick(this);
}

void TZelvanTimer::workOutSecond()
{
    m_shownSecond = ModeMap::second(practiceMode(), CycleSecond, PDASeconds, ExhalationSeconds,
                                    Gauge2->MaxValue());
}

void TZelvanTimer::tellSecond()
{
    const ExerciseSecond second{
        .cycleSecond = CycleSecond,
        .radSeconds = PDASeconds,
        .elapsedSeconds = m_elapsedSeconds,
        .actsCompleted = actsCompleted(),
        .phase = m_shownSecond.phase,
        .cue = m_shownSecond.cue,
    };
    if (second.phase != m_phase) {
        m_phase = second.phase;
        emit phaseChanged(second.phase);
    }
    emit secondShown(second);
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
            radPickerChanged(PickerChange::Program);
        // What the exercise is breathed by is set while stopped.
        for (QAction* item : {UserItem->menuAction(), SessionItem, LengtheningItem})
            item->setEnabled(false);
        StartButton->setText(LoadText(languageBase() + TextOffset::StopText));
        CycleSecond = 0;
        workOutSecond();
        CycleShower->setText(timeText(SecondsToTime(0)));
        m_elapsedSeconds = 0;
        TotalTime = ElapsedTime(m_elapsedSeconds);
        TimeShower->setText(timeText(TotalTime));
        ClearGauges();
        ClearLights();
        if (LightsItem->isChecked())
            light(Lighting::Inhalation);
        StartButton->Tag = 1;
        m_startedAt = QDateTime::currentDateTime();
        m_actsCompleted = 0;
        m_radReached = 0;
        m_actEndShown = false;
        m_radAtBegin = m_userRad = PDASeconds;
        m_programmeAtBegin = m_programme;
        m_radAtNextAct.reset();
        m_phase = Lighting::Inhalation;
        emit exerciseStarted();
        emit phaseChanged(Lighting::Inhalation);
    } else {
        for (QAction* item : {UserItem->menuAction(), SessionItem, LengtheningItem})
            item->setEnabled(true);
        StartButton->setText(LoadText(languageBase() + TextOffset::BeginText));
        StartButton->Tag = 0;
        emit exerciseEnded(
            summary(std::exchange(m_endingAfterSecond, std::nullopt).value_or(ExerciseEnd::Stop)));
        returnToUsersRad();
    }
}

ExerciseSummary TZelvanTimer::summary(ExerciseEnd end) const
{
    return {.start = m_startedAt,
            .mode = practiceMode(),
            .radSeconds = PDASeconds,
            .periodSeconds = ExhalationSeconds,
            .durationSeconds = m_elapsedSeconds,
            .actsCompleted = actsCompleted(),
            .end = end,
            .length = m_sessionLength,
            .radStartSeconds = m_radAtBegin,
            // An exercise that ends on an act's last second reaches that act's RAD.
            .radReachedSeconds = std::max(m_radReached, m_actEndShown ? CycleSecond : 0),
            .programme = m_programmeAtBegin};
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

void TZelvanTimer::cueGuard(const std::function<void()>& body)
{
    try {
        body();
    } catch (const Exception& e) {
        // The box opens once the tick has returned, since the timer does not fire while its
        // own handler runs, and the caption must go on showing the time of day under it. The
        // exercise stops within this tick, once its second has been told: the ticks that arrive
        // while the box is open then only refresh the caption, so no further cue is tried and
        // no second box comes up. A box a listener raises as the exercise ends comes after this
        // one.
        ShowAfterwards(
            [message = e.messageIn(languageBase())] { ShowMessage(MessageKind::Error, message); });
        m_endingAfterSecond = ExerciseEnd::CueFailure;
    }
}

void TZelvanTimer::endAfterThisSecond(ExerciseEnd end)
{
    if (!m_endingAfterSecond)
        m_endingAfterSecond = end;
}

long long TZelvanTimer::actsCompleted() const
{
    // An exercise that ends on an act's last second ends that act whole.
    return m_actsCompleted + (m_actEndShown ? 1 : 0);
}

int TZelvanTimer::languageBase() const
{
    return RussianItem->isChecked() ? RussianBase : EnglishBase;
}

PracticeMode TZelvanTimer::practiceMode() const
{
    return ProfiItem->isChecked() ? PracticeMode::Experienced : PracticeMode::Beginner;
}
