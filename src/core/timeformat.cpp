#include "core/timeformat.h"

#include <vector>

#include <QTime>

TimeFormat::TimeFormat(const QLocale& locale, const QString& format)
    : m_locale(locale), m_format(format)
{}

TimeFormat TimeFormat::of(const QLocale& locale)
{
    return TimeFormat(locale, withoutTimeZone(locale.timeFormat(QLocale::LongFormat)));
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
