#include "core/exception.h"

#include "texts/texttable.h"

namespace {

QString fileMessage(int id, const QString& path, const QString& reason)
{
    return LoadText(id).arg(reason.isEmpty() ? path : path + QStringLiteral(": ") + reason);
}

} // namespace

Exception::Exception(const QString& message) : m_message(message), m_utf8(message.toUtf8()) {}

QString Exception::messageIn(int) const
{
    return m_message;
}

EFileError::EFileError(int textOffset, const QString& path, const QString& reason)
    : Exception(fileMessage(EnglishBase + textOffset, path, reason)), m_textOffset(textOffset),
      m_path(path), m_reason(reason)
{}

QString EFileError::messageIn(int base) const
{
    return fileMessage(base + m_textOffset, m_path, m_reason);
}

EIniFileException::EIniFileException(const QString& path, const QString& reason)
    : EFileError(TextOffset::UnableToWrite, path, reason)
{}
