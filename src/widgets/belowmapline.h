// SPDX-FileCopyrightText: 2026 Zelvan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QList>
#include <QWidget>

class QBoxLayout;
class QLabel;

// The line the window leaves free below the map, for what the exercise has to say beyond it:
// its labels side by side, each shown only when it says something. Where they do not fit side
// by side whole (a large screen resolution, long times), they stand one above the other rather
// than being cut or widening the window; one wider than the line even so (a programme's long
// name) gives up the middle of its text to a "…", and is there whole in its tooltip and for a
// screen reader. With nothing to say it takes no room at all.
class BelowMapLine : public QWidget
{
    Q_OBJECT

public:
    BelowMapLine(const QList<QLabel*>& labels, QWidget* parent);

    // The room at its ends, lined up with the map's edge, and between its labels.
    void setSpacing(int edge, int between);
    // `text` in `label`, one of the line's, which shows only while there is something to say.
    static void say(QLabel* label, const QString& text);

signals:
    // The height it needs changed: its labels came to stand otherwise, or fewer or more of them
    // show.
    void heightWanted(int height);

protected:
    bool event(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void arrange();
    // The width `label` takes with its whole text.
    static int wholeWidth(const QLabel* label);
    // Its whole text, or as much as `width` holds.
    static void fit(QLabel* label, int width);

    QList<QLabel*> m_labels;
    QBoxLayout* m_layout;
    // The room between the labels when they stand side by side.
    int m_between = 0;
    int m_heightWanted = 0;
};
