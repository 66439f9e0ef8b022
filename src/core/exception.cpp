// SPDX-FileCopyrightText: 2026 Zelvan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/exception.h"

#include <utility>

#include "texts/texttable.h"

namespace {

QString fileMessage(int base, int offset, const QString& path, const EFileError::Reason& reason)
{
    QString why;
    if (const auto* words = std::get_if<QString>(&reason))
        why = *words;
    else if (const auto* text = std::get_if<int>(&reason))
        why = LoadText(base + *text);
    return LoadText(base + offset).arg(why.isEmpty() ? path : path + QStringLiteral(": ") + why);
}

} // namespace

Exception::Exception(const QString& message) : m_message(message), m_utf8(message.toUtf8()) {}

QString Exception::messageIn(int) const
{
    return m_message;
}

EFileError::EFileError(int textOffset, const QString& path, Reason reason)
    : Exception(fileMessage(EnglishBase, textOffset, path, reason)), m_textOffset(textOffset),
      m_path(path), m_reason(std::move(reason))
{}

QString EFileError::messageIn(int base) const
{
    return fileMessage(base, m_textOffset, m_path, m_reason);
}

EIniFileException::EIniFileException(const QString& path, Reason reason)
    : EFileError(TextOffset::UnableToWrite, path, std::move(reason))
{}
