// SPDX-FileCopyrightText: 2026 Zelvan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "panelicon/panelicon.h"

#include <QAction>
#include <QGuiApplication>
#include <QMenu>
#include <QSystemTrayIcon>
#include <QTimer>
#include <QToolTip>

#include "core/colors.h"
#include "core/duration.h"
#include "messages/messagebox.h"
#include "panelicon/phasepicture.h"
#include "programmes/programmesmenu.h"
#include "texts/mnemonics.h"
#include "texts/texttable.h"

namespace {
// The longest a menu holds the tooltip back.
constexpr int MenuHoldsTooltipMs = 30000;
} // namespace

PanelIcon::PanelIcon(QIcon programIcon, QObject* parent)
    : QObject(parent), m_programIcon(std::move(programIcon)), m_menu(std::make_unique<QMenu>())
{
    m_beginOrStop = m_menu->addAction(QString());
    connect(m_beginOrStop, &QAction::triggered, this, &PanelIcon::beginOrStopRequested);
    m_pauseOrGoOn = m_menu->addAction(QString());
    m_pauseOrGoOn->setVisible(false);
    connect(m_pauseOrGoOn, &QAction::triggered, this, &PanelIcon::pauseOrGoOnRequested);
    m_programmes = new ProgrammesMenu(ProgrammesMenu::Kind::Beginning, m_menu.get());
    m_programmes->menuAction()->setVisible(false);
    m_menu->addMenu(m_programmes);
    connect(m_programmes, &ProgrammesMenu::chosen, this, &PanelIcon::programmeRequested);
    m_show = m_menu->addAction(QString());
    connect(m_show, &QAction::triggered, this, [this] { emit windowRequested(false); });
    m_menu->addSeparator();
    m_quit = m_menu->addAction(QString());
    connect(m_quit, &QAction::triggered, this, &PanelIcon::quitRequested);
    // A tooltip set while the menu is open would show over it, the pointer being on the icon:
    // it waits until the menu closes, and the one showing goes. A panel that asks for the menu
    // without ever saying it closed holds it back for a while only.
    m_menuHeld.setSingleShot(true);
    m_menuHeld.setInterval(MenuHoldsTooltipMs);
    connect(m_menu.get(), &QMenu::aboutToShow, this, [this] {
        m_menuHeld.start();
        QToolTip::hideText();
    });
    connect(m_menu.get(), &QMenu::aboutToHide, this, &PanelIcon::menuClosed);
    connect(&m_menuHeld, &QTimer::timeout, this, &PanelIcon::menuClosed);
}

void PanelIcon::menuClosed()
{
    m_menuHeld.stop();
    if (m_textsStale && shown())
        showTexts();
}

PanelIcon::~PanelIcon()
{
    // The panel's copy of the menu goes with the actions, taken out one by one: the toolkit
    // leaves it behind when the menu goes whole.
    m_tray.reset();
    m_menu->clear();
}

void PanelIcon::lookedAt()
{
    if (!m_available.value_or(false))
        emit askDesktop();
}

void PanelIcon::setShown(bool shown)
{
    m_wanted = shown;
    const bool waiting = shown && !m_available.value_or(false);
    emit keepAskingDesktop(waiting);
    if (waiting)
        emit askDesktop();
    update();
}

bool PanelIcon::shown() const
{
    return m_tray && m_tray->isVisible();
}

void PanelIcon::desktopAnswered(Desktop answer)
{
    // Only now may the toolkit ask, since the desktop has just answered at once.
    m_hostsIcons = answer == Desktop::HostsIcons;
    m_available = m_hostsIcons || answer == Desktop::HasTray;
    refresh();
    update();
    // Asked again while it is still wanted and there is no panel to show it in.
    emit keepAskingDesktop(m_wanted && !*m_available);
}

void PanelIcon::panelGone()
{
    emit panelLeft();
}

void PanelIcon::setLanguage(int base)
{
    m_languageBase = base;
    refresh();
}

void PanelIcon::setSessionText(const QString& text)
{
    m_sessionText = text;
    textsChanged();
}

void PanelIcon::setLengtheningText(const QString& text)
{
    m_lengtheningText = text;
    textsChanged();
}

void PanelIcon::setHeartText(const QString& text)
{
    m_heartText = text;
    textsChanged();
}

void PanelIcon::update()
{
    if (!m_wanted || !m_available.value_or(false)) {
        if (m_tray)
            m_tray->hide();
        return;
    }
    if (!m_tray) {
        // Once a run: each new icon has the toolkit ask the desktop again, waiting.
        m_tray = std::make_unique<QSystemTrayIcon>(this);
        // Its menu's texts as the panel is reached: over the bus, or in an X11 tray's menu.
        m_overBus = m_hostsIcons;
        m_programmes->setWay(m_overBus ? MenuWay::OverBus : MenuWay::Widgets);
        m_programmes->setLanguage(m_languageBase);
        m_programmes->setList(m_programmeList);
        refresh();
        emit programmesWanted();
        m_tray->setContextMenu(m_menu.get());
        connect(m_tray.get(), &QSystemTrayIcon::activated, this,
                [this](QSystemTrayIcon::ActivationReason reason) {
                    if (reason == QSystemTrayIcon::Trigger)
                        emit windowRequested(true);
                });
    }
    if (m_tray->isVisible())
        return;
    // Hidden, it kept what it showed last: only what changed since is sent.
    showPicture();
    showTexts();
    m_tray->show();
}

void PanelIcon::started(int radSeconds)
{
    // Begin shows second 0: the inhalation lit, the act not yet begun.
    ExerciseSecond begun;
    begun.radSeconds = radSeconds;
    m_second = begun;
    refresh();
}

void PanelIcon::second(const ExerciseSecond& second)
{
    m_second = second;
    if (!shown())
        return;
    showPicture();
    showTexts();
}

void PanelIcon::setProgrammes(const ProgrammeList& list)
{
    m_programmeList = list;
    if (m_tray)
        m_programmes->setList(list);
    // Where there are none to begin, the menu has no room for them.
    m_programmes->menuAction()->setVisible(!list.programmes.isEmpty());
}

void PanelIcon::setPaused(bool paused)
{
    if (paused == m_paused)
        return;
    m_paused = paused;
    refresh();
}

void PanelIcon::ended()
{
    m_second.reset();
    m_paused = false;
    refresh();
}

void PanelIcon::refresh()
{
    using namespace TextOffset;
    if (m_languageBase == 0)
        return;
    const auto text = [this](int offset) { return LoadText(m_languageBase + offset); };
    const QStringList menu =
        withMnemonics({text(m_second ? StopText : BeginText), text(m_paused ? GoOnItem : PauseItem),
                       text(PanelProgrammes), text(PanelShowWindow), text(PanelQuit)},
                      m_overBus ? MenuWay::OverBus : MenuWay::Widgets);
    m_beginOrStop->setText(menu[0]);
    m_pauseOrGoOn->setText(menu[1]);
    m_pauseOrGoOn->setVisible(m_second.has_value());
    m_programmes->setTitle(menu[2]);
    if (m_tray)
        m_programmes->setLanguage(m_languageBase);
    m_programmes->menuAction()->setEnabled(!m_second);
    m_show->setText(menu[3]);
    m_quit->setText(menu[4]);
    const bool available = m_available.value_or(true);
    emit switchAvailable(available, available ? QString() : text(PanelIconUnavailable));
    if (shown()) {
        showPicture();
        showTexts();
    }
}

void PanelIcon::showPicture()
{
    // The second before the first tick shows the act not yet begun.
    const QIcon& icon = m_second
                            ? m_actIcons.icon(m_paused ? Colors::Gray : phaseColor(m_second->phase),
                                              m_second->cycleSecond, m_second->radSeconds,
                                              qGuiApp->devicePixelRatio())
                            : m_programIcon;
    // The toolkit tells the panel of every icon set, even an equal one, and the panel then reads
    // it whole.
    if (m_iconShown == icon.cacheKey())
        return;
    m_iconShown = icon.cacheKey();
    m_tray->setIcon(icon);
}

void PanelIcon::showTexts()
{
    using namespace TextOffset;
    if (m_menuHeld.isActive()) {
        m_textsStale = true;
        return;
    }
    m_textsStale = false;
    const auto time = [](long long seconds) { return durationText(seconds); };
    QStringList lines{ApplicationTitle};
    if (m_second) {
        lines << LoadText(m_languageBase + PanelSecond)
                     .arg(m_second->cycleSecond)
                     .arg(time(m_second->radSeconds));
        lines << LoadText(m_languageBase + PanelTotal).arg(time(m_second->elapsedSeconds));
        if (m_paused)
            lines << LoadText(m_languageBase + PanelPaused);
        for (const QString& said : {m_sessionText, m_lengtheningText, m_heartText})
            if (!said.isEmpty())
                lines << said;
    }
    const QString tip = lines.join(QLatin1Char('\n'));
    if (tip != m_tray->toolTip())
        m_tray->setToolTip(tip);
}

void PanelIcon::textsChanged()
{
    // A second told after the texts sends them with it; one told before has them follow at once.
    if (!m_second || !shown() || m_textsStale)
        return;
    m_textsStale = true;
    QTimer::singleShot(0, this, [this] {
        if (m_textsStale && shown())
            showTexts();
    });
}
