// SPDX-FileCopyrightText: 2026 Zelvan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "widgets/belowmapline.h"

#include <algorithm>
#include <limits>

#include <QBoxLayout>
#include <QEvent>
#include <QFontMetrics>
#include <QLabel>

BelowMapLine::BelowMapLine(const QList<QLabel*>& labels, QWidget* parent)
    : QWidget(parent), m_labels(labels), m_layout(new QBoxLayout(QBoxLayout::LeftToRight, this))
{
    for (QLabel* label : m_labels) {
        label->setParent(this);
        label->hide();
        // The line decides how its labels stand, from their whole widths; a label never asks
        // the window for more room.
        label->setMinimumWidth(1);
        m_layout->addWidget(label);
    }
    m_layout->addStretch(1);
}

void BelowMapLine::setSpacing(int edge, int between)
{
    m_layout->setContentsMargins(edge, 0, edge, 0);
    m_between = between;
    m_layout->setSpacing(m_layout->direction() == QBoxLayout::LeftToRight ? between : 0);
    arrange();
}

namespace {
// Where a label keeps the whole of what it says, which it may show only part of.
constexpr const char* WholeText = "wholeText";

QString wholeText(const QLabel* label)
{
    return label->property(WholeText).toString();
}
} // namespace

void BelowMapLine::say(QLabel* label, const QString& text)
{
    if (text == wholeText(label) && label->isHidden() == text.isEmpty())
        return;
    label->setProperty(WholeText, text);
    // Whole until the line decides it does not fit.
    fit(label, std::numeric_limits<int>::max());
    label->setVisible(!text.isEmpty());
}

int BelowMapLine::wholeWidth(const QLabel* label)
{
    // Whole, as nearly always: the label's own measure, which it keeps until its text changes.
    const QString whole = wholeText(label);
    if (label->text() == whole)
        return label->sizeHint().width();
    const QFontMetrics metrics(label->font());
    return label->sizeHint().width() - metrics.horizontalAdvance(label->text()) +
           metrics.horizontalAdvance(whole);
}

void BelowMapLine::fit(QLabel* label, int width)
{
    const QString whole = wholeText(label);
    QString shown = whole;
    if (wholeWidth(label) > width) {
        // Cut in the middle: what a line begins with says what it is of, and its end where a
        // programme begins, both of which read more than the rest of a long name.
        const QFontMetrics metrics(label->font());
        const int room =
            width - (label->sizeHint().width() - metrics.horizontalAdvance(label->text()));
        shown = metrics.elidedText(whole, Qt::ElideMiddle, room);
    }
    if (shown != label->text())
        label->setText(shown);
    // Set only where they change: a line is arranged at every second's text.
    const QString told = shown != whole ? whole : QString();
    if (told != label->toolTip())
        label->setToolTip(told);
    if (told != label->accessibleName())
        label->setAccessibleName(told);
}

bool BelowMapLine::event(QEvent* event)
{
    // A label shown, hidden or given a text of another width; or the line shown, at its width.
    if (event->type() == QEvent::LayoutRequest || event->type() == QEvent::Show)
        arrange();
    return QWidget::event(event);
}

void BelowMapLine::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    arrange();
}

void BelowMapLine::arrange()
{
    const QMargins margins = m_layout->contentsMargins();
    int needed = margins.left() + margins.right();
    int shown = 0;
    for (const QLabel* label : m_labels)
        if (!label->isHidden()) {
            needed += wholeWidth(label);
            ++shown;
        }
    needed += m_between * std::max(0, shown - 1);
    const auto direction = needed <= width() ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom;
    // One above the other, each as much of itself as the line holds, once it has its width.
    const int room = direction == QBoxLayout::TopToBottom && isVisible()
                         ? width() - margins.left() - margins.right()
                         : std::numeric_limits<int>::max();
    for (QLabel* label : m_labels)
        if (!label->isHidden())
            fit(label, room);
    if (m_layout->direction() != direction) {
        m_layout->setDirection(direction);
        // Side by side they stand apart; one above the other, as the lines of one text do.
        m_layout->setSpacing(direction == QBoxLayout::LeftToRight ? m_between : 0);
        // At once: the layout has already laid the labels out the other way for this change.
        m_layout->activate();
    }
    if (const int wanted = sizeHint().height(); wanted != m_heightWanted) {
        m_heightWanted = wanted;
        emit heightWanted(wanted);
    }
}
