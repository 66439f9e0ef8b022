// SPDX-FileCopyrightText: 2026 Zelvan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <memory>
#include <optional>

#include <QIcon>
#include <QObject>
#include <QString>
#include <QTimer>

#include "exercise/values.h"
#include "panelicon/acticons.h"
#include "programmes/programmelist.h"

class QAction;
class QMenu;
class ProgrammesMenu;
class QSystemTrayIcon;

// The exercise followed from the desktop's panel, with the window behind others or hidden: an
// icon that shows the phase's lamp colour and how far the act has gone, each second, with a
// tooltip of the second, the RAD, the total time, what is left of the session and where the
// lengthening of the breath goes, as the line below the map says them. A click asks for the
// window to be shown and raised, or hidden when it is the active one; its menu asks to begin or
// stop the exercise, to pause it or go on, to show the window, and to quit as closing the window
// does. A paused exercise's picture is grey. It holds no
// widget of the window: what it wants of it, it asks through its signals.
//
// The toolkit speaks the panel's protocol (StatusNotifierItem over the session bus, or the X11
// tray), where each icon and each tooltip set has the panel read the whole item back: an icon is
// set only when its picture changes, and a tooltip only when its text does, both in the same
// turn of the event loop.
//
// The toolkit asks the desktop's panel on the window's thread and waits for its answer, so it is
// touched only once the desktop has answered questions asked without waiting (askDesktop, then
// desktopAnswered), and its icon is made once a run and then only shown and hidden: a panel that
// hangs costs the icon, never the window a second. It is not touched either before a panel is
// there, since it decides once a run, at its first look, how to reach one: a panel that comes
// later is found by the desktop's answers, asked again while the icon is wanted. When the panel
// goes away, the window is asked to show again if it is hidden, since nothing else would bring it
// back.
class PanelIcon : public QObject
{
    Q_OBJECT

public:
    // What the desktop said when asked without waiting.
    enum class Desktop {
        // Its panel's watcher did not answer at once: the toolkit is not to ask it.
        NotAnswering,
        // A panel hosts icons through its watcher.
        HostsIcons,
        // No panel hosts them that way, but an X11 tray is there.
        HasTray,
        // No panel at all, yet.
        NoPanel,
    };

    // `programIcon`: the icon while no exercise runs.
    explicit PanelIcon(QIcon programIcon, QObject* parent = nullptr);
    ~PanelIcon() override;

    // Somebody looks at the switch: the desktop is asked, where it has not answered yet.
    void lookedAt();
    // Puts the icon in the panel or takes it away; where the desktop hosts none, nothing shows,
    // and where it has not answered yet, the icon shows once it has.
    void setShown(bool shown);
    bool shown() const;

    // The desktop's answer, and its panel gone from the bus.
    void desktopAnswered(Desktop answer);
    void panelGone();

    void setLanguage(int base);
    // What the window says below the map of the session and of the lengthening, if anything.
    void setSessionText(const QString& text);
    void setLengtheningText(const QString& text);
    void setHeartText(const QString& text);
    // The programmes its menu offers to begin, while stopped.
    void setProgrammes(const ProgrammeList& list);

    void started(int radSeconds);
    void second(const ExerciseSecond& second);
    // The running exercise held, or gone on with: its picture greys, and the tooltip says so.
    void setPaused(bool paused);
    void ended();

signals:
    // The desktop is to be asked, without waiting, whether its panel hosts icons; and again every
    // few seconds, where it does not answer, while `keep`.
    void askDesktop();
    void keepAskingDesktop(bool keep);
    // Whether the switch can put an icon in the panel, and if not, why, in the interface language.
    void switchAvailable(bool available, const QString& why);
    // What the icon's menu and a click ask of the window.
    void beginOrStopRequested();
    void pauseOrGoOnRequested();
    // The programmes are wanted for its menu, now that there is an icon to show it.
    void programmesWanted();
    // The programme of this name is to be chosen and begun.
    void programmeRequested(const QString& name);
    void quitRequested();
    // Shown, unminimised and raised; `orHidden`: or hidden, where it is the active window.
    void windowRequested(bool orHidden);
    // The panel went away: a hidden window is to show again.
    void panelLeft();

private:
    // Shows or hides the icon as wanted and as the desktop allows.
    void update();
    // The menu's and the switch's texts, and the icon's tooltip, again.
    void refresh();
    void showPicture();
    void showTexts();
    // The tooltip sent once the handler that changed a text has run, where it shows a second.
    void textsChanged();
    // The menu closed, or held the tooltip back as long as it may: what changed meanwhile shows.
    void menuClosed();

    QIcon m_programIcon;
    int m_languageBase = 0;
    QString m_sessionText;
    QString m_lengtheningText;
    QString m_heartText;
    // Whether the desktop hosts panel icons; unknown until it has answered.
    std::optional<bool> m_available;
    // The icon's menu reaches the panel over the bus, where a panel hosts icons through its
    // watcher as the icon is made, rather than in an X11 tray.
    bool m_overBus = false;
    bool m_hostsIcons = false;
    bool m_wanted = false;
    std::unique_ptr<QMenu> m_menu;
    QAction* m_beginOrStop = nullptr;
    QAction* m_pauseOrGoOn = nullptr;
    QAction* m_show = nullptr;
    ProgrammesMenu* m_programmes = nullptr;
    // What its menu of programmes offers, taken into it once there is an icon to show it.
    ProgrammeList m_programmeList;
    QAction* m_quit = nullptr;
    std::unique_ptr<QSystemTrayIcon> m_tray;
    // The latest second of the running exercise; none while stopped.
    std::optional<ExerciseSecond> m_second;
    bool m_paused = false;
    ActIcons m_actIcons;
    // The icon last sent, the program's own or one of m_actIcons, by its cache key; none before.
    std::optional<qint64> m_iconShown;
    // A text changed since the tooltip was last sent.
    bool m_textsStale = false;
    // While the icon's menu is open, the tooltip is held back.
    QTimer m_menuHeld;
};
