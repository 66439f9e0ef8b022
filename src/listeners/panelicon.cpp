#include "listeners/panelicon.h"

#include <QAction>
#include <QMenu>
#include <QSystemTrayIcon>
#include <QWidget>

#include "listeners/phasepicture.h"
#include "messages/messagebox.h"
#include "texts/mnemonics.h"
#include "texts/texttable.h"

PanelIcon::PanelIcon(Window window, QAction* item, QObject* parent)
    : QObject(parent), m_window(std::move(window)), m_item(item), m_menu(std::make_unique<QMenu>())
{
    m_beginOrStop = m_menu->addAction(QString());
    connect(m_beginOrStop, &QAction::triggered, this, [this] { m_window.beginOrStop(); });
    m_show = m_menu->addAction(QString());
    connect(m_show, &QAction::triggered, this, &PanelIcon::showWindow);
    m_menu->addSeparator();
    m_quit = m_menu->addAction(QString());
    // A hidden window closes too, as Alt+F4 closes it; after the panel's call has been answered,
    // so that the program never ends inside it.
    connect(m_quit, &QAction::triggered, m_window.window, &QWidget::close, Qt::QueuedConnection);
    refresh();
}

// The tray icon goes before the menu, since it holds the menu by a plain pointer and does not own
// it.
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
    m_available = answer == Desktop::HostsIcons ||
                  (answer == Desktop::MayHaveTray && QSystemTrayIcon::isSystemTrayAvailable());
    m_item->setEnabled(*m_available);
    refresh();
    update();
    // Asked again while it is still wanted and the desktop has not answered.
    emit keepAskingDesktop(m_wanted && answer == Desktop::NotAnswering);
}

void PanelIcon::panelGone()
{
    if (m_window.window->isHidden())
        showWindow();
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
        m_tray->setContextMenu(m_menu.get());
        connect(m_tray.get(), &QSystemTrayIcon::activated, this,
                [this](QSystemTrayIcon::ActivationReason reason) {
                    if (reason == QSystemTrayIcon::Trigger)
                        showOrHideWindow();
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

void PanelIcon::ended()
{
    m_second.reset();
    refresh();
}

void PanelIcon::refresh()
{
    using namespace TextOffset;
    const int base = m_window.languageBase();
    const QStringList menu = withMnemonics(
        {m_window.beginText(), LoadText(base + PanelShowWindow), LoadText(base + PanelQuit)});
    m_beginOrStop->setText(menu[0]);
    m_show->setText(menu[1]);
    m_quit->setText(menu[2]);
    m_item->setToolTip(m_available.value_or(true) ? QString()
                                                  : LoadText(base + PanelIconUnavailable));
    if (shown()) {
        showPicture();
        showTexts();
    }
}

void PanelIcon::showPicture()
{
    if (!m_second) {
        if (m_programIconShown)
            return;
        m_pictures.clear();
        m_tray->setIcon(m_window.programIcon());
        m_programIconShown = true;
        return;
    }
    // The second before the first tick shows the act not yet begun.
    std::vector<QImage> pictures = phasePictures(
        phaseColor(m_second->phase),
        m_second->radSeconds > 0 ? static_cast<double>(m_second->cycleSecond) / m_second->radSeconds
                                 : 0.0);
    if (pictures == m_pictures)
        return;
    m_pictures = std::move(pictures);
    m_programIconShown = false;
    m_tray->setIcon(iconOf(m_pictures));
}

void PanelIcon::showTexts()
{
    using namespace TextOffset;
    const int base = m_window.languageBase();
    QStringList lines{ApplicationTitle};
    if (m_second) {
        lines << LoadText(base + PanelSecond)
                     .arg(m_second->cycleSecond)
                     .arg(m_window.timeText(m_second->radSeconds));
        lines << LoadText(base + PanelTotal)
                     .arg(m_window.timeText(static_cast<int>(m_second->elapsedSeconds)));
        for (const QString& said : {m_window.sessionText(), m_window.lengtheningText()})
            if (!said.isEmpty())
                lines << said;
    }
    const QString tip = lines.join(QLatin1Char('\n'));
    if (tip != m_tray->toolTip())
        m_tray->setToolTip(tip);
}

void PanelIcon::showOrHideWindow()
{
    QWidget* window = m_window.window;
    if (window->isVisible() && window->isActiveWindow() && !window->isMinimized())
        window->hide();
    else
        showWindow();
}

void PanelIcon::showWindow()
{
    QWidget* window = m_window.window;
    // Only the minimized bit is cleared, so a maximized window comes back maximized.
    window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
    window->show();
    window->raise();
    window->activateWindow();
}
