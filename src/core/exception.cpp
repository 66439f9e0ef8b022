// SPDX-FileCopyrightText: 2026 Zelvan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/exception.h"

#include <utility>

#include "texts/texttable.h"

namespace {

// A size as the limits are set: whole megabytes, or whole kilobytes below one.
QString sizeText(long long bytes, int base)
{
    constexpr long long Kilo = 1024;
    // Megabytes only for an exact multiple: 1572864 bytes read as 1536 kilobytes. Kilobytes round
    // up, so 1025 bytes read as 2.
    return bytes >= Kilo * Kilo && bytes % (Kilo * Kilo) == 0
               ? LoadText(base + TextOffset::Megabytes).arg(bytes / (Kilo * Kilo))
               : LoadText(base + TextOffset::Kilobytes).arg((bytes + Kilo - 1) / Kilo);
}

QString fileMessage(int base, int offset, const QString& path, const EFileError::Reason& reason)
{
    const QString why = EFileError::reasonIn(reason, base);
    return LoadText(base + offset).arg(why.isEmpty() ? path : path + QStringLiteral(": ") + why);
}

} // namespace

// The UTF-8 copy is a member because what() returns a pointer into it, which has to last as long
// as the exception.
Exception::Exception(const QString& message) : m_message(message), m_utf8(message.toUtf8()) {}

QString Exception::messageIn(int) const
{
    return m_message;
}

// The base is built first, with the English message, so `reason` is still whole when fileMessage()
// reads it and is moved from only afterwards. The parts are kept for messageIn() to build the text
// again in another language.
EFileError::EFileError(int textOffset, const QString& path, Reason reason)
    : Exception(fileMessage(EnglishBase, textOffset, path, reason)), m_textOffset(textOffset),
      m_path(path), m_reason(std::move(reason))
{}

QString EFileError::messageIn(int base) const
{
    return fileMessage(base, m_textOffset, m_path, m_reason);
}

QString EFileError::reasonIn(const Reason& reason, int base)
{
    if (const auto* words = std::get_if<QString>(&reason))
        return *words;
    if (const auto* text = std::get_if<int>(&reason))
        return LoadText(base + *text);
    if (const auto* tooLarge = std::get_if<TooLarge>(&reason))
        return LoadText(base + TextOffset::LargerThanLimit)
            .arg(sizeText(tooLarge->limitBytes, base));
    // No reason was given; on this empty text fileMessage() shows the path alone.
    return {};
}

EIniFileException::EIniFileException(const QString& path, Reason reason)
    : EFileError(TextOffset::UnableToWrite, path, std::move(reason))
{}
