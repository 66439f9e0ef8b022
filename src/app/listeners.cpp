// SPDX-FileCopyrightText: 2026 Zelvan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/listeners.h"

#include <QAction>
#include <QDir>
#include <QLabel>
#include <QMenu>
#include <QPushButton>

#include "about/programpicture.h"
#include "core/exception.h"
#include "desktop/panelhostwatch.h"
#include "desktop/screenawake.h"
#include "desktop/xlibbacklog.h"
#include "dialogs/programmedialog.h"
#include "journal/exerciserecorder.h"
#include "journal/journalfile.h"
#include "listeners/lengthener.h"
#include "listeners/panelicon.h"
#include "listeners/phaseannouncer.h"
#include "listeners/programmekeeper.h"
#include "listeners/sessionkeeper.h"
#include "messages/messagebox.h"
#include "panel/belowmapline.h"
#include "panel/programmesmenu.h"
#include "panel/tagbutton.h"
#include "programmes/programmeshelf.h"
#include "programmes/startrad.h"
#include "sound/cueplayer.h"
#include "texts/texttable.h"
#include "window/timer.h"

namespace {

void connectJournal(TZelvanTimer* window, const WindowServices& services)
{
    auto* recorder = new ExerciseRecorder(
        journalPathIn(services.settingsFolder), [window] { return window->languageBase(); },
        window);
    QObject::connect(window, &TZelvanTimer::exerciseEnded, recorder, &ExerciseRecorder::record);
    QObject::connect(window, &TZelvanTimer::journalWanted, recorder, &ExerciseRecorder::wanted);
    QObject::connect(window, &TZelvanTimer::closed, recorder, &ExerciseRecorder::closed);
}

void connectScreenAwake(TZelvanTimer* window)
{
    // The user breathes by the window, often for many minutes without touching a key.
    auto* screenAwake = new ScreenAwake(window);
    QObject::connect(window, &TZelvanTimer::exerciseStarted, screenAwake, &ScreenAwake::hold);
    QObject::connect(window, &TZelvanTimer::exerciseEnded, screenAwake,
                     [screenAwake](const ExerciseSummary& exercise) {
                         // When the program is about to end, the release is sent before it does.
                         screenAwake->release(exercise.end == ExerciseEnd::Close);
                     });
}

SessionKeeper* connectSession(TZelvanTimer* window, const WindowServices& services,
                              PhaseAnnouncer* announcer)
{
    // A session of the length the user set ends on the last second of a whole act.
    auto* session = new SessionKeeper(window);
    QObject::connect(window, &TZelvanTimer::languageChanged, session, &SessionKeeper::setLanguage);
    QObject::connect(window, &TZelvanTimer::sessionLengthChanged, session,
                     &SessionKeeper::setLength);
    QObject::connect(window, &TZelvanTimer::exerciseStarted, session, &SessionKeeper::started);
    QObject::connect(window, &TZelvanTimer::secondShown, session, &SessionKeeper::second);
    QObject::connect(window, &TZelvanTimer::exerciseEnded, session,
                     [window, session](const ExerciseSummary& exercise) {
                         session->ended(exercise, window->SoundsItem->isChecked());
                     });
    QObject::connect(
        session, &SessionKeeper::textChanged, window->SessionLabel,
        [window](const QString& text) { BelowMapLine::say(window->SessionLabel, text); });
    QObject::connect(session, &SessionKeeper::endRequested, window,
                     [window] { window->endAfterThisSecond(ExerciseEnd::Length); });
    QObject::connect(session, &SessionKeeper::announce, announcer, &PhaseAnnouncer::announce);
    // Quiet when it cannot be played, the sound module itself missing included: the session is
    // over either way, and no box should say otherwise.
    QObject::connect(session, &SessionKeeper::closingCueDue, window,
                     [player = services.cuePlayer, folder = services.programFolder] {
                         try {
                             player->play(
                                 QDir(folder).filePath(QString::fromUtf8(FinishCueFileName)));
                         } catch (const Exception&) {
                         }
                     });
    return session;
}

Lengthener* connectLengthener(TZelvanTimer* window, PhaseAnnouncer* announcer)
{
    // The breath lengthened act by act, as the user set it.
    auto* lengthener = new Lengthener(window);
    QObject::connect(window, &TZelvanTimer::languageChanged, lengthener, &Lengthener::setLanguage);
    QObject::connect(window, &TZelvanTimer::lengtheningChanged, lengthener,
                     &Lengthener::setSetting);
    QObject::connect(window, &TZelvanTimer::exerciseStarted, lengthener,
                     [window, lengthener] { lengthener->started(window->PDASeconds); });
    QObject::connect(window, &TZelvanTimer::secondShown, lengthener, &Lengthener::second);
    QObject::connect(window, &TZelvanTimer::radChanged, lengthener, &Lengthener::radChanged);
    QObject::connect(window, &TZelvanTimer::exerciseEnded, lengthener, &Lengthener::ended);
    QObject::connect(
        lengthener, &Lengthener::textChanged, window->LengtheningLabel,
        [window](const QString& text) { BelowMapLine::say(window->LengtheningLabel, text); });
    QObject::connect(lengthener, &Lengthener::riseRequested, window,
                     [window](int radSeconds) { window->setRadAtNextAct(radSeconds); });
    QObject::connect(lengthener, &Lengthener::riseWithdrawn, window,
                     [window] { window->setRadAtNextAct(std::nullopt); });
    QObject::connect(lengthener, &Lengthener::announce, announcer, &PhaseAnnouncer::announce);
    return lengthener;
}

ProgrammeKeeper* connectProgrammes(TZelvanTimer* window, const WindowServices& services)
{
    // A practice under a name, kept in a file of its own, that may begin where it ended.
    const QDir settings(services.settingsFolder);
    auto* keeper = new ProgrammeKeeper(
        {.shipped = QDir(services.programFolder).filePath(ShippedProgrammesFolderName),
         .user = settings.filePath(ProgrammesFolderName),
         .journal = journalPathIn(services.settingsFolder),
         .ends = settings.filePath(ProgrammeEndsFileName)},
        window);
    QObject::connect(window, &TZelvanTimer::languageChanged, keeper, &ProgrammeKeeper::setLanguage);
    QObject::connect(window, &TZelvanTimer::programmeNamed, keeper,
                     [window, keeper](const QString& name, bool changed) {
                         if (changed)
                             keeper->resumeChanged(name, window->practice());
                         else
                             keeper->choose(name, true);
                     });
    QObject::connect(window, &TZelvanTimer::practiceSetByHand, keeper, &ProgrammeKeeper::setByHand);
    QObject::connect(window, &TZelvanTimer::exerciseStarted, keeper, &ProgrammeKeeper::started);
    QObject::connect(window, &TZelvanTimer::exerciseEnded, keeper, &ProgrammeKeeper::ended);
    QObject::connect(keeper, &ProgrammeKeeper::inForceChanged, window,
                     &TZelvanTimer::setProgrammeInForce);
    QObject::connect(keeper, &ProgrammeKeeper::practiceRequested, window,
                     &TZelvanTimer::applyPractice);
    QObject::connect(keeper, &ProgrammeKeeper::startRadChanged, window,
                     &TZelvanTimer::setProgrammeRad);
    QObject::connect(
        keeper, &ProgrammeKeeper::textChanged, window->ProgrammeLabel,
        [window](const QString& text) { BelowMapLine::say(window->ProgrammeLabel, text); });
    QObject::connect(keeper, &ProgrammeKeeper::told, window,
                     [](const QString& message) { ShowMessage(MessageKind::Error, message); });

    ProgrammesMenu* menu = window->ProgrammesItem;
    QObject::connect(keeper, &ProgrammeKeeper::listChanged, menu, &ProgrammesMenu::setList);
    // What another instance saved or deleted shows as soon as anyone looks.
    QObject::connect(menu, &QMenu::aboutToShow, keeper, &ProgrammeKeeper::refresh);
    QObject::connect(menu, &ProgrammesMenu::chosen, keeper, [keeper](const QString& name) {
        if (name.isEmpty())
            keeper->chooseNone();
        else
            keeper->choose(name);
    });
    QObject::connect(menu, &ProgrammesMenu::saveRequested, window, [window, keeper] {
        if (const Programme* inForce = keeper->inForce())
            keeper->saveChanges(*inForce, window->practice());
    });
    QObject::connect(menu, &ProgrammesMenu::saveAsRequested, window, [window, keeper] {
        if (const auto answer = askNewProgramme(keeper->shelf(), window->languageBase(),
                                                window->pixelsPerInch(), window))
            keeper->save(answer->name, answer->start, answer->stepBackSeconds, window->practice());
    });
    // Each acts on the programme in force when it was asked, as it was then: the shelf may be
    // read again while the dialog or the box waits, and another programme begun from the panel.
    QObject::connect(menu, &ProgrammesMenu::renameRequested, window, [window, keeper] {
        const Programme* inForce = keeper->inForce();
        if (!inForce)
            return;
        const Programme programme = *inForce;
        if (const auto name =
                askProgrammeName(keeper->shelf(), programme.name, window->languageBase(),
                                 window->pixelsPerInch(), window))
            keeper->rename(programme, *name);
    });
    QObject::connect(menu, &ProgrammesMenu::deleteRequested, window, [window, keeper] {
        const Programme* inForce = keeper->inForce();
        if (!inForce)
            return;
        const Programme programme = *inForce;
        const int base = window->languageBase();
        const QString question =
            LoadText(base + TextOffset::DeleteProgrammeAsk).arg(programme.shownName(base));
        if (AskChoice(
                MessageKind::Warning, ApplicationTitle, question,
                {LoadText(base + TextOffset::SessionOK), LoadText(base + TextOffset::Cancel)}) == 0)
            keeper->remove(programme);
    });
    return keeper;
}

void connectPanelIcon(TZelvanTimer* window, SessionKeeper* session, Lengthener* lengthener,
                      ProgrammeKeeper* programmes)
{
    // The exercise followed from the desktop's panel, while the user switches it on. The texts
    // below the map reach it as they change.
    auto* icon = new PanelIcon(programIcon(), window);
    QObject::connect(window, &TZelvanTimer::languageChanged, icon, &PanelIcon::setLanguage);
    QObject::connect(session, &SessionKeeper::textChanged, icon, &PanelIcon::setSessionText);
    QObject::connect(lengthener, &Lengthener::textChanged, icon, &PanelIcon::setLengtheningText);
    QObject::connect(window, &TZelvanTimer::exerciseStarted, icon,
                     [window, icon] { icon->started(window->PDASeconds); });
    QObject::connect(window, &TZelvanTimer::secondShown, icon, &PanelIcon::second);
    QObject::connect(window, &TZelvanTimer::exerciseEnded, icon, &PanelIcon::ended);
    QObject::connect(window, &TZelvanTimer::panelIconSwitched, icon, &PanelIcon::setShown);
    QObject::connect(window, &TZelvanTimer::panelIconLookedAt, icon, &PanelIcon::lookedAt);
    QObject::connect(icon, &PanelIcon::switchAvailable, window->PanelIconItem,
                     [window](bool available, const QString& why) {
                         window->PanelIconItem->setEnabled(available);
                         window->PanelIconItem->setToolTip(why);
                     });
    QObject::connect(icon, &PanelIcon::beginOrStopRequested, window->StartButton,
                     &QPushButton::click);
    QObject::connect(programmes, &ProgrammeKeeper::listChanged, icon, &PanelIcon::setProgrammes);
    QObject::connect(icon, &PanelIcon::programmesWanted, programmes, &ProgrammeKeeper::refresh);
    QObject::connect(icon, &PanelIcon::programmeRequested, window,
                     [window, programmes](const QString& name) {
                         if (!window->running() && programmes->choose(name))
                             window->StartButton->click();
                     });
    // A hidden window closes too, as Alt+F4 closes it; after the panel's call has been answered,
    // so that the program never ends inside it.
    QObject::connect(icon, &PanelIcon::quitRequested, window, &QWidget::close,
                     Qt::QueuedConnection);
    QObject::connect(icon, &PanelIcon::windowRequested, window, &TZelvanTimer::showFromPanel);
    QObject::connect(icon, &PanelIcon::panelLeft, window, [window] {
        if (window->isHidden())
            window->showFromPanel(false);
    });

    // The desktop's panel, asked without ever waiting on it.
    auto* panel = new PanelHostWatch(window);
    QObject::connect(icon, &PanelIcon::askDesktop, panel, &PanelHostWatch::ask);
    QObject::connect(icon, &PanelIcon::keepAskingDesktop, panel, &PanelHostWatch::keepAsking);
    QObject::connect(panel, &PanelHostWatch::answered, icon, [icon](PanelHostWatch::State state) {
        using State = PanelHostWatch::State;
        using Desktop = PanelIcon::Desktop;
        switch (state) {
        case State::Unknown:
            break;
        case State::Hosting:
            icon->desktopAnswered(Desktop::HostsIcons);
            break;
        case State::X11Tray:
            icon->desktopAnswered(Desktop::HasTray);
            break;
        case State::NoPanel:
            icon->desktopAnswered(Desktop::NoPanel);
            break;
        case State::NotAnswering:
            icon->desktopAnswered(Desktop::NotAnswering);
            break;
        }
    });
    QObject::connect(panel, &PanelHostWatch::gone, icon, &PanelIcon::panelGone);
}

} // namespace

void connectListeners(TZelvanTimer& window, const WindowServices& services)
{
    connectJournal(&window, services);
    connectScreenAwake(&window);

    // Each phase named to a screen reader as it begins.
    auto* announcer = new PhaseAnnouncer(window.clientArea());
    QObject::connect(
        &window, &TZelvanTimer::phaseChanged, announcer,
        [&window, announcer](Lighting phase) { announcer->announce(window.phaseName(phase)); });

    SessionKeeper* session = connectSession(&window, services, announcer);
    // The caption shows the time of day, so it changes every second for as long as the window
    // lives.
    new XlibBacklog(&window);
    Lengthener* lengthener = connectLengthener(&window, announcer);
    ProgrammeKeeper* programmes = connectProgrammes(&window, services);
    connectPanelIcon(&window, session, lengthener, programmes);
}
