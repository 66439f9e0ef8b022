// SPDX-FileCopyrightText: 2026 Zelvan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <functional>

#include <QString>
#include <QStringList>

// The program's title: the task bar names the program by it and the general error box is
// headed by it. The main window's caption shows the time of day alone.
inline const QString ApplicationTitle = QStringLiteral("Zelvan");

// Every message box the program shows goes through ShowMessage: a modal box with one OK
// button that returns when the user has closed it. Tests replace the box with a hook that
// sees the message and returns at once.
enum class MessageKind { Warning, Error };

using MessageHook = std::function<void(MessageKind, const QString& caption, const QString& text)>;

void ShowMessage(MessageKind kind, const QString& caption, const QString& text);
// A box headed by the toolkit's word for its kind ("Warning", "Error").
void ShowMessage(MessageKind kind, const QString& text);

// An error no handler of its own took care of: headed by the program's title, its message
// ending in a full stop.
void ShowException(const QString& message);

// An empty hook brings back the real boxes.
void SetMessageHook(MessageHook hook);

// A question: a box with one button for each of `choices`, the first the default one, the last
// the one Escape takes. Returns the index of the button pressed. Tests answer through a hook.
int AskChoice(MessageKind kind, const QString& caption, const QString& text,
              const QStringList& choices);

using ChoiceHook =
    std::function<int(const QString& caption, const QString& text, const QStringList& choices)>;
void SetChoiceHook(ChoiceHook hook);

// Shows a box once the handler that raised it has returned, after those raised before it: a box
// opened inside the tick would hold the tick up for as long as it stays open, and the caption
// must go on showing the time of day under it.
void ShowAfterwards(std::function<void()> box);
