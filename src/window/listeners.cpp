// Everything that follows the exercise, or the window itself, without being drawn by it, wired in
// one place.
#include "window/timer.h"

#include <QDir>
#include <QLabel>
#include <QPushButton>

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
#include "panel/belowmapline.h"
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
    auto* session = new SessionKeeper(this);
    connect(this, &TZelvanTimer::languageChanged, session, &SessionKeeper::setLanguage);
    connect(this, &TZelvanTimer::sessionLengthChanged, session, &SessionKeeper::setLength);
    connect(this, &TZelvanTimer::exerciseStarted, session, &SessionKeeper::started);
    connect(this, &TZelvanTimer::secondShown, session, &SessionKeeper::second);
    connect(this, &TZelvanTimer::exerciseEnded, session, [this, session](const auto& exercise) {
        session->ended(exercise, SoundsItem->isChecked());
    });
    connect(session, &SessionKeeper::textChanged, SessionLabel,
            [this](const QString& text) { BelowMapLine::say(SessionLabel, text); });
    connect(session, &SessionKeeper::endRequested, this,
            [this] { endAfterThisSecond(ExerciseEnd::Length); });
    connect(session, &SessionKeeper::announce, announcer, &PhaseAnnouncer::announce);
    // Quiet when it cannot be played, the sound module itself missing included: the session is
    // over either way, and no box should say otherwise.
    connect(session, &SessionKeeper::closingCueDue, this, [this] {
        try {
            m_services.cuePlayer->play(
                QDir(m_services.programFolder).filePath(QString::fromUtf8(FinishCueFileName)));
        } catch (const Exception&) {
        }
    });

    // The caption shows the time of day, so it changes every second for as long as the window
    // lives.
    new XlibBacklog(this);

    // The breath lengthened act by act, as the user set it.
    auto* lengthener = new Lengthener(m_services.timeFormat, this);
    connect(this, &TZelvanTimer::languageChanged, lengthener, &Lengthener::setLanguage);
    connect(this, &TZelvanTimer::lengtheningChanged, lengthener, &Lengthener::setSetting);
    connect(this, &TZelvanTimer::exerciseStarted, lengthener,
            [this, lengthener] { lengthener->started(PDASeconds); });
    connect(this, &TZelvanTimer::secondShown, lengthener, &Lengthener::second);
    connect(this, &TZelvanTimer::radChanged, lengthener, &Lengthener::radChanged);
    connect(this, &TZelvanTimer::exerciseEnded, lengthener, &Lengthener::ended);
    connect(lengthener, &Lengthener::textChanged, LengtheningLabel,
            [this](const QString& text) { BelowMapLine::say(LengtheningLabel, text); });
    connect(lengthener, &Lengthener::riseRequested, this,
            [this](int radSeconds) { setRadAtNextAct(radSeconds); });
    connect(lengthener, &Lengthener::riseWithdrawn, this,
            [this] { setRadAtNextAct(std::nullopt); });
    connect(lengthener, &Lengthener::announce, announcer, &PhaseAnnouncer::announce);

    // The exercise followed from the desktop's panel, while the user switches it on. The texts
    // below the map reach it as they change.
    m_panelIcon = new PanelIcon(m_services.timeFormat, QIcon(programPicture()), this);
    connect(this, &TZelvanTimer::languageChanged, m_panelIcon, &PanelIcon::setLanguage);
    connect(session, &SessionKeeper::textChanged, m_panelIcon, &PanelIcon::setSessionText);
    connect(lengthener, &Lengthener::textChanged, m_panelIcon, &PanelIcon::setLengtheningText);
    connect(this, &TZelvanTimer::exerciseStarted, m_panelIcon,
            [this] { m_panelIcon->started(PDASeconds); });
    connect(this, &TZelvanTimer::secondShown, m_panelIcon, &PanelIcon::second);
    connect(this, &TZelvanTimer::exerciseEnded, m_panelIcon, &PanelIcon::ended);
    connect(m_panelIcon, &PanelIcon::switchAvailable, PanelIconItem,
            [this](bool available, const QString& why) {
                PanelIconItem->setEnabled(available);
                PanelIconItem->setToolTip(why);
            });
    connect(m_panelIcon, &PanelIcon::beginOrStopRequested, StartButton, &QPushButton::click);
    // A hidden window closes too, as Alt+F4 closes it; after the panel's call has been answered,
    // so that the program never ends inside it.
    connect(m_panelIcon, &PanelIcon::quitRequested, this, &QWidget::close, Qt::QueuedConnection);
    connect(m_panelIcon, &PanelIcon::windowRequested, this, &TZelvanTimer::showFromPanel);
    connect(m_panelIcon, &PanelIcon::panelLeft, this, [this] {
        if (isHidden())
            showFromPanel(false);
    });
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

void TZelvanTimer::showFromPanel(bool orHidden)
{
    if (orHidden && isVisible() && isActiveWindow() && !isMinimized()) {
        hide();
        return;
    }
    setWindowState(windowState() & ~Qt::WindowMinimized);
    show();
    raise();
    activateWindow();
}
