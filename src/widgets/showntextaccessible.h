// SPDX-FileCopyrightText: 2026 Zelvan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QAccessibleTextInterface>
#include <QAccessibleWidget>

// The text interface a screen reader reads a shown time through, for an element whose text
// the user reads but does not select or edit there: no selection, no caret, no attributes.
class ReadOnlyText : public QAccessibleTextInterface
{
public:
    QString text(int startOffset, int endOffset) const override
    {
        return shown().mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return int(shown().size()); }
    void selection(int, int* startOffset, int* endOffset) const override
    {
        *startOffset = *endOffset = 0;
    }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int offset, int* startOffset, int* endOffset) const override
    {
        *startOffset = *endOffset = offset;
        return {};
    }

protected:
    // The text as shown now.
    virtual QString shown() const = 0;
};

// What a screen reader finds in a widget that shows a text the user reads but does not edit
// there: an element of role `role` whose value is that text, read through ReadOnlyText.
// `Widget` has text().
template <class Widget> class ShownTextAccessible : public QAccessibleWidget, public ReadOnlyText
{
public:
    ShownTextAccessible(Widget* widget, QAccessible::Role role) : QAccessibleWidget(widget, role) {}

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }
    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Value ? shown() : QAccessibleWidget::text(t);
    }
    using ReadOnlyText::text;

protected:
    QString shown() const override { return static_cast<const Widget*>(object())->text(); }
};
