// SPDX-FileCopyrightText: 2026 Zelvan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "widgets/timepicker.h"

#include <algorithm>

#include <QFocusEvent>
#include <QFontInfo>
#include <QLineEdit>
#include <QMouseEvent>
#include <QSignalBlocker>
#include <QTimer>

namespace {
// What a line edit keeps clear on each side of its text, and the width of its cursor at the end.
constexpr int TextMargin = 2;
constexpr int CursorWidth = 1;
} // namespace

TimePicker::TimePicker(const TimeFormat& format, QWidget* parent) : QTimeEdit(parent)
{
    setLocale(format.locale());
    setDisplayFormat(format.format());
    connect(this, &QTimeEdit::timeChanged, this, &TimePicker::edited);
    lineEdit()->installEventFilter(this);
}

void TimePicker::focusInEvent(QFocusEvent* event)
{
    // Read before the base handler runs, because that handler may move the current section; the
    // last case below puts this one back.
    const Section current = currentSection();
    QTimeEdit::focusInEvent(event);
    switch (event->reason()) {
    case Qt::TabFocusReason:
    case Qt::BacktabFocusReason:
        setSelectedSection(SecondSection);
        break;
    case Qt::MouseFocusReason:
        // The click's release selects them.
        break;
    default:
        setSelectedSection(current);
    }
}

bool TimePicker::eventFilter(QObject* watched, QEvent* event)
{
    // The release is only noted here and still goes on to the line edit, so its own click handling
    // runs before the seconds are selected.
    if (watched == lineEdit() && event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
        selectSecondsAfterwards();
    return QTimeEdit::eventFilter(watched, event);
}

void TimePicker::selectSecondsAfterwards()
{
    // A zero timer fires once control is back in the event loop. The focus may have moved on by
    // then, hence the check, and with the picker as context the call is dropped if the picker is
    // destroyed first.
    QTimer::singleShot(0, this, [this] {
        if (hasFocus())
            setSelectedSection(SecondSection);
    });
}

void TimePicker::resizeEvent(QResizeEvent* event)
{
    // The base class places the line edit for the new size first; fitText measures that edit, so
    // the other order would fit the text to the old width.
    QTimeEdit::resizeEvent(event);
    fitText();
}

void TimePicker::changeEvent(QEvent* event)
{
    QTimeEdit::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::LocaleChange)
        fitText();
}

void TimePicker::fitText()
{
    // The hours, the AM/PM and the digits' own widths make one time wider than another.
    QStringList times;
    // Each hour is tried at both ends, such as 13:00:00 and 13:59:59, which gives 48 texts to
    // measure.
    for (int hour = 0; hour < 24; ++hour)
        for (int rest : {0, 59})
            times << locale().toString(QTime(hour, rest, rest), displayFormat());
    QLineEdit* edit = lineEdit();
    const QMargins margins = edit->textMargins();
    // With no text margins, a field 100 pixels wide leaves 100 - 2 * 2 - 1 = 95 for the text.
    const int room = edit->contentsRect().width() - margins.left() - margins.right() -
                     2 * TextMargin - CursorWidth;
    // The search starts from the picker's own font, not the edit's already reduced one, so the
    // text grows back when the field widens.
    QFont face = font();
    // A font set in points has a pixelSize of -1; QFontInfo then gives the size it resolves to.
    int size = face.pixelSize() > 0 ? face.pixelSize() : QFontInfo(face).pixelSize();
    const auto widest = [&times](const QFont& f) {
        const QFontMetrics metrics(f);
        int most = 0;
        for (const QString& t : times)
            most = std::max(most, metrics.horizontalAdvance(t));
        return most;
    };
    face.setPixelSize(size);
    // Stops at one pixel even if nothing fits, as with a field not yet laid out, since a pixel
    // size must be above zero.
    while (size > 1 && widest(face) > room)
        face.setPixelSize(--size);
    edit->setFont(face);
}

QFont TimePicker::face() const
{
    return lineEdit()->font();
}

QRect TimePicker::field() const
{
    return lineEdit()->geometry();
}

int TimePicker::seconds() const
{
    return QTime(0, 0).secsTo(time());
}

void TimePicker::setTimeOfDay(TimeValue value)
{
    const TimeOfDay t = DecodeTime(value);
    // Holds back timeChanged, and with it `edited`, until this function returns.
    const QSignalBlocker silent(this);
    setTime(QTime(t.hours, t.minutes, t.seconds));
}
