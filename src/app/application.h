// SPDX-FileCopyrightText: 2026 Zelvan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QApplication>

#include "messages/messagebox.h"

// The application object. It is also the general guard of the event loop: an error that
// escapes a handler is shown in an error box headed by the title, and the program goes on. It
// tells screen readers what the window's painted elements and pickers are, and draws in the
// window's style.
class TApplication : public QApplication
{
    Q_OBJECT

public:
    TApplication(int& argc, char** argv);

    bool notify(QObject* receiver, QEvent* event) override;
};
