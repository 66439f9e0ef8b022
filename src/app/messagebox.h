#pragma once

#include <functional>

#include <QString>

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
