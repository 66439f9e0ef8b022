#pragma once

#include <QObject>
#include <QPointer>

class QWidget;
class QWindow;

// Tells when a window is activated in the sense its owner cares for: when it first takes the
// focus, and when the focus comes to it from another ordinary window of the program; not on
// returning from a modal box, a menu or another program.
class ActivationWatch : public QObject
{
    Q_OBJECT

public:
    explicit ActivationWatch(QWidget* window);

signals:
    void activated();

private:
    void focusWindowChanged(QWindow* focus);

    QWidget* m_window;
    bool m_activated = false;
    QPointer<QWindow> m_focusWindow;
};
