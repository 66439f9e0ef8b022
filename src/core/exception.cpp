#include "core/exception.h"

Exception::Exception(const QString& message) : m_message(message), m_utf8(message.toUtf8()) {}

QString unableToWrite(const QString& path)
{
    return QStringLiteral("Unable to write to %1").arg(path);
}
