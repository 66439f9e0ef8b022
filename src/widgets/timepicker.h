// SPDX-FileCopyrightText: 2026 Zelvan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QTimeEdit>

#include "core/timeformat.h"
#include "core/timevalue.h"

// A time-of-day picker in whole seconds, written in the user's long time format. Only the
// user's edits raise `edited`: the program sets the time silently, so a change handler that
// corrects its own picker never runs twice.
//
// Its text is written in the largest face, up to the picker's font, in which the widest time the
// format can show fits the field: a 12-hour time with its AM/PM does not fit a box made for
// "0:00:00" in the window's face. The face is the same for every time, so the field never
// jumps while the user steps through the hours.
class TimePicker : public QTimeEdit
{
    Q_OBJECT

public:
    TimePicker(const TimeFormat& format, QWidget* parent);

    // The time of day in whole seconds, 0 to 86399.
    int seconds() const;
    void setTimeOfDay(TimeValue value);
    // The face its text is written in.
    QFont face() const;
    // Where its text is written.
    QRect field() const;

signals:
    void edited();

protected:
    // Tab leaves the picker, as everywhere else in the window, instead of stepping through
    // its fields; the arrow keys move between the fields.
    bool focusNextPrevChild(bool next) override { return QWidget::focusNextPrevChild(next); }
    // Focus that arrives by Tab or Backtab, and every click, selects the seconds, where the
    // toolkit would select the hours (so that typing 5 made a RAD of five hours) or put the
    // cursor in the field clicked, selecting nothing, so that digits typed went nowhere. With its
    // window the picker selects the field it had: the seconds at start-up. The other fields are
    // reached with the arrow keys.
    void focusInEvent(QFocusEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void fitText();
    // Once the event being handled is done with, since the toolkit's own handling of a click or
    // a focus would put its own cursor over the selection.
    void selectSecondsAfterwards();
};
