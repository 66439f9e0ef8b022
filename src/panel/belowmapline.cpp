// SPDX-FileCopyrightText: 2026 Zelvan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "panel/belowmapline.h"

#include <algorithm>

#include <QBoxLayout>
#include <QEvent>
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

void BelowMapLine::say(QLabel* label, const QString& text)
{
    if (text != label->text())
        label->setText(text);
    label->setVisible(!text.isEmpty());
}

bool BelowMapLine::event(QEvent* event)
{
    // A label shown, hidden or given a text of another width.
    if (event->type() == QEvent::LayoutRequest)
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
            needed += label->sizeHint().width();
            ++shown;
        }
    needed += m_between * std::max(0, shown - 1);
    const auto direction = needed <= width() ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom;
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
