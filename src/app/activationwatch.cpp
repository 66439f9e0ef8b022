/*
 * Follows the application's focus window and emits activated() when the watched window gains focus
 * in a way that counts.
 */
#include "app/activationwatch.h"

#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

ActivationWatch::ActivationWatch(QWidget* window) : QObject(window), m_window(window)
{
    connect(qApp, &QGuiApplication::focusWindowChanged, this, &ActivationWatch::focusWindowChanged);
}

void ActivationWatch::focusWindowChanged(QWindow* focus)
{
    const QPointer<QWindow> previous = m_focusWindow;
    m_focusWindow = focus;
    if (!focus || focus != m_window->windowHandle())
        return;
    // Null when focus came from outside the program or the previous window is gone, so neither
    // counts.
    const bool fromOurOtherWindow =
        previous && previous != focus && previous->modality() == Qt::NonModal &&
        (previous->type() == Qt::Window || previous->type() == Qt::Dialog);
    if (m_activated && !fromOurOtherWindow)
        return;
    m_activated = true;
    emit activated();
}
