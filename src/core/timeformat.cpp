// SPDX-FileCopyrightText: 2026 Zelvan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/timeformat.h"

#include <vector>

#include <QTime>

TimeFormat::TimeFormat(const QLocale& locale, const QString& format)
    : m_locale(locale), m_format(format)
{}

TimeFormat TimeFormat::of(const QLocale& locale)
{
    return of(locale, locale.timeFormat(QLocale::LongFormat),
              locale.timeFormat(QLocale::ShortFormat));
}

TimeFormat TimeFormat::of(const QLocale& locale, const QString& longFormat,
                          const QString& shortFormat)
{
    const QString plain = QStringLiteral("HH:mm:ss");
    const QString candidates[] = {
        withoutTimeZone(longFormat),
        withSeconds(withoutTimeZone(shortFormat)),
        plain,
    };
    for (const QString& format : candidates)
        if (readsBack(locale, format))
            return TimeFormat(locale, format);
    // Digits the toolkit writes but cannot read (those beyond the basic plane): Latin ones.
    return TimeFormat(QLocale::c(), plain);
}

QString TimeFormat::render(TimeValue value) const
{
    const TimeOfDay t = DecodeTime(value);
    return m_locale.toString(QTime(t.hours, t.minutes, t.seconds), m_format);
}

namespace {

// For each character of a format, whether it stands outside quotes and so is a field letter
// or a separator rather than literal text.
std::vector<bool> unquotedMask(const QString& format)
{
    std::vector<bool> mask(format.size(), false);
    bool quoted = false;
    for (qsizetype i = 0; i < format.size(); ++i) {
        if (format[i] == u'\'') {
            quoted = !quoted;
            continue;
        }
        mask[i] = !quoted;
    }
    return mask;
}

bool isSeparator(QChar c)
{
    return c.isSpace() || c == u',';
}

// The letters of the time fields: hours, minutes, seconds, milliseconds, AM/PM, time zone.
bool isTimeField(QChar c)
{
    return QStringView(u"hHmszAaPpt").contains(c);
}

// Where the run of unquoted `letter`s begins, or -1.
qsizetype fieldAt(const QString& format, const std::vector<bool>& plain, QChar letter);

// The toolkit's parser reads past the end of the text it parses (seen under AddressSanitizer,
// with Ewe's "ŋdi" and "ɣetrɔ") where a locale's AM and PM texts differ in length and the field
// changes the case of a letter outside ASCII in them; a picker parses as the check here does.
// Such a locale's times go without the field.
bool amPmReadsSafely(const QLocale& locale, const QString& format, const std::vector<bool>& plain)
{
    const bool upper = fieldAt(format, plain, u'A') >= 0;
    const bool lower = fieldAt(format, plain, u'a') >= 0;
    if (!upper && !lower)
        return true;
    if (locale.amText().size() == locale.pmText().size())
        return true;
    for (const QString& text : {locale.amText(), locale.pmText()}) {
        const QString cased = upper ? text.toUpper() : text.toLower();
        for (qsizetype i = 0; i < text.size() && i < cased.size(); ++i)
            if (text[i].unicode() >= 128 && cased[i] != text[i])
                return false;
    }
    return true;
}

// Where the run of unquoted `letter`s begins, or -1.
qsizetype fieldAt(const QString& format, const std::vector<bool>& plain, QChar letter)
{
    for (qsizetype i = 0; i < format.size(); ++i)
        if (plain[i] && format[i] == letter)
            return i;
    return -1;
}

} // namespace

QString withoutTimeZone(const QString& format)
{
    QString result = format;
    for (;;) {
        const std::vector<bool> plain = unquotedMask(result);
        const auto unquoted = [&](qsizetype i, QChar c) {
            return i >= 0 && i < result.size() && plain[i] && result[i] == c;
        };
        qsizetype begin = 0;
        while (begin < result.size() && !unquoted(begin, u't'))
            ++begin;
        if (begin == result.size())
            return result.trimmed();
        qsizetype end = begin;
        while (unquoted(end, u't'))
            ++end;
        if ((unquoted(begin - 1, u'(') && unquoted(end, u')')) ||
            (unquoted(begin - 1, u'[') && unquoted(end, u']'))) {
            --begin;
            ++end;
        }
        const auto separator = [&](qsizetype i) {
            return i >= 0 && i < result.size() && plain[i] && isSeparator(result[i]);
        };
        if (separator(begin - 1)) {
            while (separator(begin - 1))
                --begin;
        } else {
            while (separator(end))
                ++end;
        }
        result.remove(begin, end - begin);
    }
}

QString withSeconds(const QString& format)
{
    const std::vector<bool> plain = unquotedMask(format);
    const qsizetype minutes = fieldAt(format, plain, u'm');
    if (minutes < 0 || fieldAt(format, plain, u's') >= 0)
        return format;
    qsizetype end = minutes;
    while (end < format.size() && plain[end] && format[end] == u'm')
        ++end;
    // What stands between the hours and the minutes sets the seconds apart too.
    qsizetype separator = minutes;
    while (separator > 0 && plain[separator - 1] && !isTimeField(format[separator - 1]) &&
           !format[separator - 1].isSpace())
        --separator;
    QString between = format.mid(separator, minutes - separator);
    if (between.isEmpty() || between.contains(u'\''))
        between = QStringLiteral(":");
    return format.left(end) + between + QStringLiteral("ss") + format.mid(end);
}

bool readsBack(const QLocale& locale, const QString& format)
{
    const std::vector<bool> plain = unquotedMask(format);
    for (qsizetype i = 0; i < format.size(); ++i)
        if (plain[i] && format[i].unicode() < 128 && format[i].isLetter() &&
            !isTimeField(format[i]))
            return false;
    if (fieldAt(format, plain, u's') < 0)
        return false;
    if (!amPmReadsSafely(locale, format, plain))
        return false;
    const QTime probes[] = {QTime(0, 0, 0), QTime(0, 0, 7), QTime(12, 0, 0), QTime(13, 5, 9),
                            QTime(23, 59, 59)};
    for (const QTime& time : probes)
        if (locale.toTime(locale.toString(time, format), format) != time)
            return false;
    return true;
}
