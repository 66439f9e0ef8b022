// SPDX-FileCopyrightText: 2026 Zelvan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/activationwatch.h"

#include <QApplication>
#include <QWidget>
#include <QWindow>

ActivationWatch::ActivationWatch(QWidget* window, std::function<bool()> activated)
    : QObject(window), m_window(window), m_activated(std::move(activated))
{
    connect(qApp, &QGuiApplication::focusWindowChanged, this, &ActivationWatch::focusWindowChanged);
    // Every event of the program passes a filter on the application: this one stays only until
    // the first activation, or the release of the press it dropped.
    qApp->installEventFilter(this);
}

void ActivationWatch::focusWindowChanged(QWindow* focus)
{
    const QPointer<QWindow> previous = m_focusWindow;
    m_focusWindow = focus;
    if (!focus || focus != m_window->windowHandle())
        return;
    const bool fromOurOtherWindow =
        previous && previous != focus && previous->modality() == Qt::NonModal &&
        (previous->type() == Qt::Window || previous->type() == Qt::Dialog);
    if (!m_activatedOnce) {
        stopWatchingPresses();
        m_activatedOnce = true;
        m_activated();
    } else if (fromOurOtherWindow) {
        m_activated();
    }
}

void ActivationWatch::stopWatchingPresses()
{
    m_watchingPresses = false;
    m_dropReleaseTo.clear();
    qApp->removeEventFilter(this);
}

bool ActivationWatch::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if ((type == QEvent::MouseButtonRelease || type == QEvent::TouchEnd) &&
        watched == m_dropReleaseTo) {
        stopWatchingPresses();
        return true;
    }
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonDblClick &&
        type != QEvent::TouchBegin)
        return false;
    // A press after the first activation: a press in the box it showed, or the next click.
    if (m_activatedOnce) {
        stopWatchingPresses();
        return false;
    }
    const auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget || widget->window() != m_window)
        return false;
    m_activatedOnce = true;
    if (!m_activated()) {
        stopWatchingPresses();
        return false;
    }
    // Its release is dropped as well, unless it came while the box was open.
    if (m_watchingPresses)
        m_dropReleaseTo = watched;
    return true;
}
