#pragma once

#include <QLocale>
#include <QString>

#include "core/timevalue.h"

// How the program writes every time it shows: the caption, the cycle display and the total
// display. It is the user's long time format without its time-zone part, so the hour's
// leading zero, the 12- or 24-hour clock and the AM/PM text are the locale's.
class TimeFormat
{
public:
    TimeFormat(const QLocale& locale, const QString& format);

    // The long time format of `locale`.
    static TimeFormat of(const QLocale& locale);
    // The long time format of the user's locale.
    static TimeFormat system() { return of(QLocale::system()); }

    // The time-of-day part of `value`, in whole seconds of the value rounded to the millisecond.
    QString render(TimeValue value) const;

    const QString& format() const { return m_format; }
    const QLocale& locale() const { return m_locale; }

private:
    QLocale m_locale;
    QString m_format;
};

// `format` with its time-zone fields taken out, together with the brackets around them and
// the blanks or commas that set them apart. Quoted text is left as it is.
QString withoutTimeZone(const QString& format);
