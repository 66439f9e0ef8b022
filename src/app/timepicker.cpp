/*
 * Adapts the toolkit's time editor to the program's whole-second times and steadies its focus
 * behaviour.
 */
#include "app/timepicker.h"

#include <QFocusEvent>
#include <QSignalBlocker>

TimePicker::TimePicker(const QString& displayFormat, QWidget* parent) : QTimeEdit(parent)
{
    setDisplayFormat(displayFormat);
    connect(this, &QTimeEdit::timeChanged, this, &TimePicker::edited);
}

void TimePicker::focusInEvent(QFocusEvent* event)
{
    // Read before the base handler runs, since that may select another field.
    const Section current = currentSection();
    QTimeEdit::focusInEvent(event);
    if (event->reason() != Qt::TabFocusReason && event->reason() != Qt::BacktabFocusReason)
        setCurrentSection(current);
}

int TimePicker::seconds() const
{
    return QTime(0, 0).secsTo(time());
}

void TimePicker::setTimeOfDay(TimeValue value)
{
    const TimeOfDay t = DecodeTime(value);
    // Blocks timeChanged, and with it edited, until the function returns.
    const QSignalBlocker silent(this);
    setTime(QTime(t.hours, t.minutes, t.seconds));
}
