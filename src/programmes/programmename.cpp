// SPDX-FileCopyrightText: 2026 Zelvan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "programmes/programmename.h"

#include <QChar>
#include <QList>

#include "texts/texttable.h"

namespace {

constexpr qsizetype LongestFileBase = 64;

// A character that shows as nothing, or changes how its neighbours show, and so could make two
// names that look alike, or a name that looks empty: the format characters (the zero-width ones,
// a byte-order mark, the direction marks), and the letters and symbols drawn blank.
bool invisible(char32_t c)
{
    if (QChar::category(c) == QChar::Other_Format)
        return true;
    switch (c) {
    case 0x115F: // the Hangul fillers
    case 0x1160:
    case 0x3164:
    case 0xFFA0:
    case 0x2800: // the blank Braille pattern
    case 0x180E: // the Mongolian vowel separator, a format character once
        return true;
    default:
        return false;
    }
}

bool refusedCharacter(char32_t c)
{
    return QChar::category(c) == QChar::Other_Control || c == u'/' || c == u'\\' ||
           c == QChar::LineSeparator || c == QChar::ParagraphSeparator || invisible(c);
}

} // namespace

std::optional<int> whyProgrammeNameRefused(const QString& name)
{
    if (name.trimmed().isEmpty())
        return TextOffset::ProgrammeNameEmpty;
    if (name.size() > LongestProgrammeName)
        return TextOffset::ProgrammeNameTooLong;
    // Half of a pair of surrogates is no character at all, and is lost on the way to UTF-8.
    if (!name.isValidUtf16())
        return TextOffset::ProgrammeNameBadChar;
    for (const char32_t c : name.toUcs4()) {
        if (refusedCharacter(c))
            return TextOffset::ProgrammeNameBadChar;
    }
    if (name != name.trimmed())
        return TextOffset::ProgrammeNameBlanks;
    if (name.count(u'.') == name.size())
        return TextOffset::ProgrammeNameDots;
    return std::nullopt;
}

QString programmeNameRefusal(int offset, int base)
{
    const QString text = LoadText(base + offset);
    return offset == TextOffset::ProgrammeNameTooLong ? text.arg(LongestProgrammeName) : text;
}

QString programmeFileBase(const QString& name)
{
    QString base;
    for (const QChar c : name) {
        if (c.isLetterOrNumber() || c == u'-' || c == u'_')
            base += c;
        else if (!base.isEmpty() && !base.endsWith(u' '))
            base += u' ';
    }
    base = base.left(LongestFileBase).trimmed();
    return base.isEmpty() ? QStringLiteral("programme") : base;
}
