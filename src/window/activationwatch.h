// SPDX-FileCopyrightText: 2026 Zelvan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <functional>

#include <QObject>
#include <QPointer>

class QWidget;
class QWindow;

// Tells when a window is activated in the sense its owner cares for: when it first takes the
// focus, and when the focus comes to it from another ordinary window of the program; not on
// returning from a modal box, a menu or another program.
//
// A window mapped without the focus (a desktop's focus-stealing prevention does this) is first
// activated by the user's click, and the click may reach the program before the focus does. So
// the first press on the window is a first activation too, told before the press reaches a
// control; when the owner stopped to tell the user something, the click is dropped, since it was
// aimed at a window the user has not seen since.
class ActivationWatch : public QObject
{
    Q_OBJECT

public:
    // `activated` returns whether it showed the user something.
    ActivationWatch(QWidget* window, std::function<bool()> activated);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void focusWindowChanged(QWindow* focus);
    void stopWatchingPresses();

    QWidget* m_window;
    std::function<bool()> m_activated;
    bool m_activatedOnce = false;
    bool m_watchingPresses = true;
    // Where the release of the press that was dropped is to be dropped too.
    QPointer<QObject> m_dropReleaseTo;
    QPointer<QWindow> m_focusWindow;
};
