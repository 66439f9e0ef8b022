// The exercise clock: the tick, Start and Stop, and playing the cues.
#include "app/timer.h"

#include <QDir>
#include <QMenu>
#include <QTime>

#include "app/messagebox.h"
#include "app/screenawake.h"
#include "app/tagbutton.h"
#include "core/exception.h"
#include "panel/timedisplay.h"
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
    if (StartButton->Tag == 0)
        return;
    ++CycleSecond;
    TotalTime = ElapsedTime(++m_elapsedSeconds);
    // "Exceeds" rather than "equals RAD + 1": a RAD lowered below the current second during an
    // exercise starts a new act at the next tick.
    if (CycleSecond >= PDASeconds + 1) {
        CycleSecond = 1;
        ClearGauges();
        ClearLights();
    }
    if (CycleSecond == PDASeconds)
        ++m_actsCompleted;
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
}

void TZelvanTimer::StartButtonClick(QObject*)
{
    if (StartButton->Tag == 0) {
        UserItem->menuAction()->setEnabled(false);
        StartButton->setText(LoadText(languageBase() + TextOffset::StopText));
        CycleSecond = 0;
        CycleShower->setText(timeText(SecondsToTime(0)));
        m_elapsedSeconds = 0;
        TotalTime = ElapsedTime(m_elapsedSeconds);
        TimeShower->setText(timeText(TotalTime));
        ClearGauges();
        ClearLights();
        if (LightsItem->isChecked())
            light(Lighting::Inhalation);
        StartButton->Tag = 1;
        m_exerciseStart = QDateTime::currentDateTime();
        m_actsCompleted = 0;
        m_screenAwake->hold();
    } else {
        UserItem->menuAction()->setEnabled(true);
        StartButton->setText(LoadText(languageBase() + TextOffset::BeginText));
        StartButton->Tag = 0;
        m_screenAwake->release();
        if (const QString failure = logExercise(); !failure.isEmpty())
            showAfterwards([failure] { ShowException(failure); });
    }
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

void TZelvanTimer::cueGuard(const std::function<void()>& body)
{
    try {
        body();
    } catch (const Exception& e) {
        // The box opens once the tick has returned, since the timer does not fire while its
        // own handler runs, and the caption must go on showing the time of day under the box.
        // The exercise stops at once: the ticks that arrive while the box is open then only
        // refresh the caption, so no further cue is tried and no second box comes up. Its
        // journal line is written as it stops; a box about that comes after this one.
        showAfterwards([message = e.message()] { ShowMessage(MessageKind::Error, message); });
        StartButtonClick(this);
    }
}

void TZelvanTimer::showAfterwards(std::function<void()> box)
{
    m_boxesToShow.push_back(std::move(box));
    // A box already waiting, or open, takes the later ones with it, one after another.
    if (m_boxesToShow.size() > 1)
        return;
    QMetaObject::invokeMethod(
        this,
        [this] {
            while (!m_boxesToShow.empty()) {
                m_boxesToShow.front()();
                m_boxesToShow.pop_front();
            }
        },
        Qt::QueuedConnection);
}

int TZelvanTimer::languageBase() const
{
    return RussianItem->isChecked() ? RussianBase : EnglishBase;
}
