// SPDX-FileCopyrightText: 2026 Zelvan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QLocale>
#include <QString>

#include "core/timevalue.h"

// How the program writes every time it shows: the caption, the cycle display and the total
// display. It is the user's long time format without its time-zone part, so the hour's
// leading zero, the 12- or 24-hour clock and the AM/PM text are the locale's. A long format
// the toolkit cannot read back, or that holds a field it does not know, would leave the pickers
// blank or their steps wrong: such a locale's times are written in its short format with the
// seconds added, or failing that as HH:mm:ss, in Latin digits where even that cannot be read.
class TimeFormat
{
public:
    TimeFormat(const QLocale& locale, const QString& format);

    // The long time format of `locale`, or what stands in for it.
    static TimeFormat of(const QLocale& locale);
    // The same, for a locale whose long and short formats are these.
    static TimeFormat of(const QLocale& locale, const QString& longFormat,
                         const QString& shortFormat);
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

// `format` with a seconds field after its minutes, set apart as the minutes are from the hours;
// the same when it has seconds already, or no minutes to add them to.
QString withSeconds(const QString& format);

// Whether every time `format` writes in `locale` reads back as the same time, and the format
// holds no letter that is not a time field the toolkit knows (which it would write as it stands).
bool readsBack(const QLocale& locale, const QString& format);
