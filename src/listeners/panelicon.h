#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include <QIcon>
#include <QImage>
#include <QObject>
#include <QString>

#include "modes/exercise.h"

class QAction;
class QMenu;
class QSystemTrayIcon;
class QWidget;

// The exercise followed from the desktop's panel, with the window behind others or hidden: an
// icon that shows the phase's lamp colour and how far the act has gone, each second, with a
// tooltip of the second, the RAD, the total time and what is left of the session. A click shows
// and raises the window, or hides it when it is the active one; its menu begins or stops the
// exercise, shows the window, and quits as closing the window does.
//
// The toolkit speaks the panel's protocol (StatusNotifierItem over the session bus, or the X11
// tray). The icon is sent only when its pixels change.
class PanelIcon : public QObject
{
    Q_OBJECT

public:
    // What it needs of the window.
    struct Window
    {
        // Shown, raised, hidden and closed from the panel.
        QWidget* window = nullptr;
        std::function<int()> languageBase;
        // A duration as the window's displays write it.
        std::function<QString(int seconds)> timeText;
        // What the window says of the session, if anything.
        std::function<QString()> sessionText;
        // Begin or Stop, as the window's button says it now, and the button's press.
        std::function<QString()> beginText;
        std::function<void()> beginOrStop;
        // The icon while no exercise runs.
        std::function<QIcon()> programIcon;
    };

    PanelIcon(Window window, QAction* item, QObject* parent);
    ~PanelIcon() override;

    // Whether the desktop hosts panel icons. Asked once, when first needed: the toolkit itself
    // decides once for the run whether the panel's bus protocol is there.
    bool available();
    // Puts the icon in the panel or takes it away; where the desktop hosts none, nothing shows.
    void setShown(bool shown);
    bool shown() const { return m_tray != nullptr; }

    void started(int radSeconds);
    void second(const ExerciseSecond& second);
    void ended();
    // Shows the texts again, as after the language changed.
    void refresh();

private:
    void showPicture();
    void showTexts();
    void showOrHideWindow();
    void showWindow();

    Window m_window;
    QAction* m_item;
    std::optional<bool> m_available;
    std::unique_ptr<QMenu> m_menu;
    QAction* m_beginOrStop = nullptr;
    QAction* m_show = nullptr;
    QAction* m_quit = nullptr;
    std::unique_ptr<QSystemTrayIcon> m_tray;
    // The latest second of the running exercise; none while stopped.
    std::optional<ExerciseSecond> m_second;
    // The pictures last sent; none while the program's icon shows.
    std::vector<QImage> m_pictures;
};
