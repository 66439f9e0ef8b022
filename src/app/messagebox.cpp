/*
 * Shows a warning or an error in a modal box, or hands it to the hook if one is set; the shorter
 * forms all end in the three-argument ShowMessage, so the hook sees their messages too.
 */
#include "app/messagebox.h"

#include <QApplication>
#include <QMessageBox>

#include "app/application.h"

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
    // "Disk full" is shown as "Disk full."; a message that already ends so is unchanged.
    ShowMessage(MessageKind::Error, ApplicationTitle,
                message.endsWith(u'.') ? message : message + u'.');
}

void SetMessageHook(MessageHook h)
{
    hook() = std::move(h);
}
