// SPDX-FileCopyrightText: 2026 Zelvan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "panelicon/paneliconwiring.h"

#include <QAction>
#include <QPushButton>

#include "about/programpicture.h"
#include "exercise/exercise.h"
#include "panelicon/panelhostwatch.h"
#include "panelicon/panelicon.h"
#include "programmes/programmekeeper.h"
#include "widgets/belowmaptext.h"
#include "widgets/lazyicon.h"
#include "widgets/tagbutton.h"
#include "window/timer.h"

// Makes the panel icon and the watch on the desktop's panel, and joins both to the window, the
// exercise and the programmes by signals and slots alone. What happens in the program flows to the
// icon: the language, the texts, the exercise's start, seconds, pauses and end. What the user asks
// of the icon flows back and is carried out by the window's own button, menu item and functions.
// The watch answers the icon's questions about the desktop the same way. Some lambdas hold
// `window` and `programmes` by reference, so both must live as long as the icon can send signals.
void connectPanelIcon(TZelvanTimer& window, const BelowMapText& session,
                      const BelowMapText& lengthening, const BelowMapText& heart,
                      ProgrammeKeeper& programmes)
{
    // Its picture is read only once the icon is switched on.
    auto* icon = new PanelIcon(lazyIcon(programIcon), &window);
    const Exercise* exercise = window.exercise();
    QObject::connect(&window, &TZelvanTimer::languageChanged, icon, &PanelIcon::setLanguage);
    QObject::connect(&session, &BelowMapText::textChanged, icon, &PanelIcon::setSessionText);
    QObject::connect(&lengthening, &BelowMapText::textChanged, icon,
                     &PanelIcon::setLengtheningText);
    QObject::connect(&heart, &BelowMapText::textChanged, icon, &PanelIcon::setHeartText);
    // The RAD is read as the exercise starts, not when the connection is made, so that the icon
    // gets the value of this exercise.
    QObject::connect(exercise, &Exercise::started, icon,
                     [exercise, icon] { icon->started(exercise->radSeconds()); });
    QObject::connect(exercise, &Exercise::secondShown, icon, &PanelIcon::second);
    // A state other than Paused clears the pause, so that going on and stopping need no
    // connections of their own.
    QObject::connect(exercise, &Exercise::stateChanged, icon, [icon](Exercise::State state) {
        icon->setPaused(state == Exercise::State::Paused);
    });
    QObject::connect(exercise, &Exercise::ended, icon, &PanelIcon::ended);
    QObject::connect(&window, &TZelvanTimer::panelIconSwitched, icon, &PanelIcon::setShown);
    QObject::connect(&window, &TZelvanTimer::panelIconLookedAt, icon, &PanelIcon::lookedAt);
    // The item is the connection's context, so nothing is called on it once it has been destroyed.
    QObject::connect(icon, &PanelIcon::switchAvailable, window.PanelIconItem,
                     [&window](bool available, const QString& why) {
                         window.PanelIconItem->setEnabled(available);
                         window.PanelIconItem->setToolTip(why);
                     });
    // The click goes through the button itself: a disabled button ignores it, and the icon follows
    // the same path as the mouse.
    QObject::connect(icon, &PanelIcon::beginOrStopRequested, window.StartButton,
                     &QPushButton::click);
    QObject::connect(icon, &PanelIcon::pauseOrGoOnRequested, window.PauseItem, &QAction::trigger);
    QObject::connect(&programmes, &ProgrammeKeeper::listChanged, icon, &PanelIcon::setProgrammes);
    QObject::connect(icon, &PanelIcon::programmesWanted, &programmes, &ProgrammeKeeper::refresh);
    QObject::connect(icon, &PanelIcon::programmeRequested, &window,
                     [&window, &programmes](const QString& name) {
                         // The order matters: while an exercise runs, choose() is not called at
                         // all, and the same button's click would stop the exercise. A name that
                         // choose() turns down begins nothing.
                         if (!window.running() && programmes.choose(name))
                             window.StartButton->click();
                     });
    // A hidden window closes too, as Alt+F4 closes it; after the panel's call has been answered,
    // so that the program never ends inside it.
    QObject::connect(icon, &PanelIcon::quitRequested, &window, &QWidget::close,
                     Qt::QueuedConnection);
    QObject::connect(icon, &PanelIcon::windowRequested, &window, &TZelvanTimer::showFromPanel);
    QObject::connect(icon, &PanelIcon::panelLeft, &window, [&window] {
        // Without a panel icon a hidden window could not be reached from the panel. A minimised
        // window does not count as hidden and is left as it is.
        if (window.isHidden())
            window.showFromPanel(false);
    });

    // The desktop's panel, asked without ever waiting on it.
    auto* panel = new PanelHostWatch(&window);
    QObject::connect(icon, &PanelIcon::askDesktop, panel, &PanelHostWatch::ask);
    QObject::connect(icon, &PanelIcon::keepAskingDesktop, panel, &PanelHostWatch::keepAsking);
    QObject::connect(panel, &PanelHostWatch::answered, icon, [icon](PanelHostWatch::State state) {
        using State = PanelHostWatch::State;
        using Desktop = PanelIcon::Desktop;
        // Unknown is passed over, so the icon is told nothing until there is a real answer.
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
