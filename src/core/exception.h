#pragma once

#include <exception>

#include <QByteArray>
#include <QString>

// The base of every error the program raises. Handlers that show errors catch this
// class; anything else passes on to the general guard of the event loop.
class Exception : public std::exception
{
public:
    explicit Exception(const QString& message);

    const QString& message() const { return m_message; }
    const char* what() const noexcept override { return m_utf8.constData(); }

private:
    QString m_message;
    QByteArray m_utf8;
};

// What the user is told of a file the program could not write (the settings, the journal);
// ShowException ends it with a full stop.
QString unableToWrite(const QString& path);

// A value that cannot be turned into another type (a number of seconds into a time of day).
class EConvertError : public Exception
{
public:
    using Exception::Exception;
};

// An operation an element refuses in its current state (a gauge maximum below its minimum).
class EInvalidOperation : public Exception
{
public:
    using Exception::Exception;
};

// A settings file that could not be written.
class EIniFileException : public Exception
{
public:
    using Exception::Exception;
};

// A sound cue that the platform could not start playing.
class EMCIDeviceError : public Exception
{
public:
    using Exception::Exception;
};
