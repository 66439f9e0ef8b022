#include "messages/messagebox.h"

#include <deque>

#include <QApplication>
#include <QMessageBox>

namespace {
MessageHook& hook()
{
    static MessageHook current;
    return current;
}
} // namespace

void ShowMessage(MessageKind kind, const QString& caption, const QString& text)
{
    if (hook()) {
        hook()(kind, caption, text);
        return;
    }
    const auto icon = kind == MessageKind::Warning ? QMessageBox::Warning : QMessageBox::Critical;
    QMessageBox box(icon, caption, text, QMessageBox::Ok, QApplication::activeWindow());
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
