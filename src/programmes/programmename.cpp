// SPDX-FileCopyrightText: 2026 Zelvan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "programmes/programmename.h"

#include "texts/texttable.h"

namespace {

constexpr qsizetype LongestFileBase = 64;

} // namespace

std::optional<int> whyProgrammeNameRefused(const QString& name)
{
    if (name.trimmed().isEmpty())
        return TextOffset::ProgrammeNameEmpty;
    if (name.size() > LongestProgrammeName)
        return TextOffset::ProgrammeNameTooLong;
    for (const QChar c : name) {
        if (c.category() == QChar::Other_Control || c == u'/' || c == u'\\' ||
            c == QChar::LineSeparator || c == QChar::ParagraphSeparator)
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
