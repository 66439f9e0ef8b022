// SPDX-FileCopyrightText: 2026 Zelvan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>

// Keeps the X11 client library's list of requests awaiting an answer from growing for as long as
// the window lives. Qt draws through xcb but sets each window caption's legacy name through
// Xlib, and Xlib, which does not own the event queue under Qt, forgets those requests only when
// it next waits for an answer itself. With a caption that changes every second that list grows by
// one entry a second, without end; every so many captions this waits for one answer, which
// empties it. Does nothing off X11.
class XlibBacklog : public QObject
{
public:
    // Watches the captions of `window`.
    explicit XlibBacklog(QObject* window);

    // Captions between two waits: the list never holds more entries than this.
    static constexpr int CaptionsPerWait = 60;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    int m_captions = 0;
};
