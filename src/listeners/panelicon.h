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
// tooltip of the second, the RAD, the total time, what is left of the session and where the
// lengthening of the breath goes, as the line below the map says them. A click shows
// and raises the window, or hides it when it is the active one; its menu begins or stops the
// exercise, shows the window, and quits as closing the window does.
//
// The toolkit speaks the panel's protocol (StatusNotifierItem over the session bus, or the X11
// tray). The icon is sent only when its pixels change.
//
// The toolkit asks the desktop's panel on the window's thread and waits for its answer, so it is
// touched only once the desktop has answered questions asked without waiting (askDesktop, then
// desktopAnswered), and its icon is made once a run and then only shown and hidden: a panel that
// hangs costs the icon, never the window a second. When the panel goes away while the window is
// hidden, the window shows again, since nothing else would bring it back.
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
        // No panel hosts them that way: the toolkit may look for another way, without waiting.
        MayHaveTray,
    };

    // What it needs of the window.
    struct Window
    {
        // Shown, raised, hidden and closed from the panel.
        QWidget* window = nullptr;
        std::function<int()> languageBase;
        // A duration as the window's displays write it.
        std::function<QString(int seconds)> timeText;
        // What the window says of the session, and of the lengthening of the breath, if anything.
        std::function<QString()> sessionText;
        std::function<QString()> lengtheningText;
        // Begin or Stop, as the window's button says it now, and the button's press.
        std::function<QString()> beginText;
        std::function<void()> beginOrStop;
        // The icon while no exercise runs.
        std::function<QIcon()> programIcon;
    };

    PanelIcon(Window window, QAction* item, QObject* parent);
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

    void started(int radSeconds);
    void second(const ExerciseSecond& second);
    void ended();
    // Shows the texts again, as after the language changed.
    void refresh();

signals:
    // The desktop is to be asked, without waiting, whether its panel hosts icons; and again every
    // few seconds, where it does not answer, while `keep`.
    void askDesktop();
    void keepAskingDesktop(bool keep);

private:
    // Shows or hides the icon as wanted and as the desktop allows.
    void update();
    void showPicture();
    void showTexts();
    void showOrHideWindow();
    void showWindow();

    Window m_window;
    QAction* m_item;
    // Whether the desktop hosts panel icons; unknown until it has answered.
    std::optional<bool> m_available;
    bool m_wanted = false;
    std::unique_ptr<QMenu> m_menu;
    QAction* m_beginOrStop = nullptr;
    QAction* m_show = nullptr;
    QAction* m_quit = nullptr;
    std::unique_ptr<QSystemTrayIcon> m_tray;
    // The latest second of the running exercise; none while stopped.
    std::optional<ExerciseSecond> m_second;
    // The pictures last sent; none while the program's icon shows.
    std::vector<QImage> m_pictures;
    bool m_programIconShown = false;
};
