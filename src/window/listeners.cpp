// Everything that follows the exercise, or the window itself, without being drawn by it, wired in
// one place.
#include "window/timer.h"

#include <QDir>
#include <QLabel>

#include "about/programpicture.h"
#include "core/exception.h"
#include "desktop/panelhostwatch.h"
#include "desktop/screenawake.h"
#include "desktop/xlibbacklog.h"
#include "journal/exerciserecorder.h"
#include "journal/journalfile.h"
#include "listeners/lengthener.h"
#include "listeners/panelicon.h"
#include "listeners/phaseannouncer.h"
#include "listeners/sessionkeeper.h"
#include "panel/tagbutton.h"
#include "sound/cueplayer.h"

void TZelvanTimer::connectListeners()
{
    auto* recorder = new ExerciseRecorder(
        journalPathIn(m_services.settingsFolder), [this] { return languageBase(); }, this);
    connect(this, &TZelvanTimer::exerciseEnded, recorder, &ExerciseRecorder::record);
    connect(this, &TZelvanTimer::journalWanted, recorder, &ExerciseRecorder::wanted);
    connect(this, &TZelvanTimer::closed, recorder, &ExerciseRecorder::closed);

    // The user breathes by the window, often for many minutes without touching a key.
    auto* screenAwake = new ScreenAwake(this);
    connect(this, &TZelvanTimer::exerciseStarted, screenAwake, &ScreenAwake::hold);
    connect(this, &TZelvanTimer::exerciseEnded, screenAwake,
            [screenAwake](const ExerciseSummary& exercise) {
                // When the program is about to end, the release is sent before it does.
                screenAwake->release(exercise.end == ExerciseEnd::Close);
            });

    // Each phase named to a screen reader as it begins.
    auto* announcer = new PhaseAnnouncer(m_client);
    connect(this, &TZelvanTimer::phaseChanged, announcer,
            [this, announcer](Lighting phase) { announcer->announce(phaseName(phase)); });

    // A session of the length the user set ends on the last second of a whole act.
    m_session = new SessionKeeper(
        {.length = [this] { return m_sessionLength; },
         .languageBase = [this] { return languageBase(); },
         .soundsOn = [this] { return SoundsItem->isChecked(); },
         .endAfterThisSecond = [this] { endAfterThisSecond(ExerciseEnd::Length); },
         // Quiet when it cannot be played, the sound module itself missing included: the
         // session is over either way, and no box should say otherwise.
         .playFinish =
             [this] {
                 try {
                     m_services.cuePlayer->play(
                         QDir(m_services.programFolder)
                             .filePath(QString::fromUtf8(FinishCueFileName)));
                 } catch (const Exception&) {
                 }
             },
         .announce = [announcer](const QString& text) { announcer->announce(text); }},
        SessionLabel, SessionItem, this);
    connect(this, &TZelvanTimer::exerciseStarted, m_session, &SessionKeeper::started);
    connect(this, &TZelvanTimer::secondShown, m_session, &SessionKeeper::second);
    connect(this, &TZelvanTimer::exerciseEnded, m_session, &SessionKeeper::ended);

    // The caption shows the time of day, so it changes every second for as long as the window
    // lives.
    new XlibBacklog(this);

    // The breath lengthened act by act, as the user set it.
    m_lengthener = new Lengthener(
        {.lengthening = [this] { return m_lengthening; },
         .languageBase = [this] { return languageBase(); },
         .timeText = [this](int seconds) { return timeText(SecondsToTime(seconds)); },
         .setRadAtNextAct = [this](std::optional<int> rad) { setRadAtNextAct(rad); },
         .announce = [announcer](const QString& text) { announcer->announce(text); }},
        LengtheningLabel, LengtheningItem, this);
    connect(this, &TZelvanTimer::exerciseStarted, m_lengthener,
            [this] { m_lengthener->started(PDASeconds); });
    connect(this, &TZelvanTimer::secondShown, m_lengthener, &Lengthener::second);
    connect(this, &TZelvanTimer::radChanged, m_lengthener, &Lengthener::radChanged);
    connect(this, &TZelvanTimer::exerciseEnded, m_lengthener, &Lengthener::ended);

    // The exercise followed from the desktop's panel, while the user switches it on.
    m_panelIcon =
        new PanelIcon({.window = this,
                       .languageBase = [this] { return languageBase(); },
                       .timeText = [this](int seconds) { return timeText(SecondsToTime(seconds)); },
                       .sessionText = [this] { return SessionLabel->text(); },
                       .lengtheningText = [this] { return LengtheningLabel->text(); },
                       .beginText = [this] { return StartButton->text(); },
                       .beginOrStop = [this] { StartButton->click(); },
                       .programIcon = [] { return QIcon(programPicture()); }},
                      PanelIconItem, this);
    connect(this, &TZelvanTimer::exerciseStarted, m_panelIcon,
            [this] { m_panelIcon->started(PDASeconds); });
    connect(this, &TZelvanTimer::secondShown, m_panelIcon, &PanelIcon::second);
    connect(this, &TZelvanTimer::exerciseEnded, m_panelIcon, &PanelIcon::ended);
    // The desktop's panel, asked without ever waiting on it.
    auto* panel = new PanelHostWatch(this);
    connect(m_panelIcon, &PanelIcon::askDesktop, panel, &PanelHostWatch::ask);
    connect(m_panelIcon, &PanelIcon::keepAskingDesktop, panel, &PanelHostWatch::keepAsking);
    connect(panel, &PanelHostWatch::answered, m_panelIcon, [this](PanelHostWatch::State state) {
        using State = PanelHostWatch::State;
        if (state == State::NotAnswering)
            m_panelIcon->desktopAnswered(PanelIcon::Desktop::NotAnswering);
        else if (state == State::Hosting)
            m_panelIcon->desktopAnswered(PanelIcon::Desktop::HostsIcons);
        else if (state != State::Unknown)
            m_panelIcon->desktopAnswered(PanelIcon::Desktop::MayHaveTray);
    });
    connect(panel, &PanelHostWatch::gone, m_panelIcon, &PanelIcon::panelGone);
}
