#pragma once

#include <QTimeEdit>

#include "core/timevalue.h"

// A time-of-day picker in whole seconds. Only the user's edits raise `edited`: the program
// sets the time silently, so a change handler that corrects its own picker never runs twice.
class TimePicker : public QTimeEdit
{
    Q_OBJECT

public:
    TimePicker(const QString& displayFormat, QWidget* parent);

    // The time of day in whole seconds, 0 to 86399.
    int seconds() const;
    void setTimeOfDay(TimeValue value);

signals:
    void edited();

protected:
    // Tab leaves the picker, as everywhere else in the window, instead of stepping through
    // its fields; the arrow keys move between the fields.
    bool focusNextPrevChild(bool next) override { return QWidget::focusNextPrevChild(next); }
    // The picker keeps its current field when it takes the focus with its window or by a click,
    // where the toolkit would select the hours; Tab and Backtab still select the first or last.
    void focusInEvent(QFocusEvent* event) override;
};
