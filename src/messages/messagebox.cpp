// SPDX-FileCopyrightText: 2026 Zelvan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "messages/messagebox.h"

#include <deque>

#include <QApplication>
#include <QMainWindow>
#include <QMessageBox>
#include <QPushButton>

namespace {
MessageHook& hook()
{
    static MessageHook current;
    return current;
}

ChoiceHook& choiceHook()
{
    static ChoiceHook current;
    return current;
}

// A box belongs to the active window, or to the main window when none is active (a box raised
// before the window was first activated): a box of no window would keep the program running
// after the main window has closed.
QWidget* boxParent()
{
    if (QWidget* active = QApplication::activeWindow())
        return active;
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->isVisible() && qobject_cast<QMainWindow*>(window))
            return window;
    return nullptr;
}

QMessageBox::Icon iconOf(MessageKind kind)
{
    return kind == MessageKind::Warning ? QMessageBox::Warning : QMessageBox::Critical;
}
} // namespace

void ShowMessage(MessageKind kind, const QString& caption, const QString& text)
{
    if (hook()) {
        hook()(kind, caption, text);
        return;
    }
    QMessageBox box(iconOf(kind), caption, text, QMessageBox::Ok, boxParent());
    // The text may carry a path or a system's words: never markup.
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

void ShowMessage(MessageKind kind, const QString& text)
{
    ShowMessage(kind,
                kind == MessageKind::Warning ? QStringLiteral("Warning") : QStringLiteral("Error"),
                text);
}

void ShowException(const QString& message)
{
    ShowMessage(MessageKind::Error, ApplicationTitle,
                message.endsWith(u'.') ? message : message + u'.');
}

void SetMessageHook(MessageHook h)
{
    hook() = std::move(h);
}

int AskChoice(MessageKind kind, const QString& caption, const QString& text,
              const QStringList& choices)
{
    if (choiceHook())
        return choiceHook()(caption, text, choices);
    QMessageBox box(iconOf(kind), caption, text, QMessageBox::NoButton, boxParent());
    box.setTextFormat(Qt::PlainText);
    QList<QAbstractButton*> buttons;
    for (const QString& choice : choices)
        buttons << box.addButton(choice, QMessageBox::ActionRole);
    box.setDefaultButton(static_cast<QPushButton*>(buttons.front()));
    box.setEscapeButton(buttons.back());
    box.exec();
    return int(buttons.indexOf(box.clickedButton()));
}

void SetChoiceHook(ChoiceHook h)
{
    choiceHook() = std::move(h);
}

void ShowAfterwards(std::function<void()> box)
{
    static std::deque<std::function<void()>> waiting;
    waiting.push_back(std::move(box));
    // A box already waiting, or open, takes the later ones with it, one after another.
    if (waiting.size() > 1)
        return;
    QMetaObject::invokeMethod(
        qApp,
        [] {
            while (!waiting.empty()) {
                waiting.front()();
                waiting.pop_front();
            }
        },
        Qt::QueuedConnection);
}
