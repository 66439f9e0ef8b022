// SPDX-FileCopyrightText: 2026 Zelvan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <exception>
#include <variant>

#include <QByteArray>
#include <QString>

// The base of every error the program raises. Handlers that show errors catch this
// class; anything else passes on to the general guard of the event loop.
class Exception : public std::exception
{
public:
    explicit Exception(const QString& message);

    // As the general guard shows it, which knows no language.
    const QString& message() const { return m_message; }
    // In the interface language of `base`, for a handler that knows it.
    virtual QString messageIn(int base) const;
    const char* what() const noexcept override { return m_utf8.constData(); }

private:
    QString m_message;
    QByteArray m_utf8;
};

// A file the program could not read, write or load: its path, and why when that is known. The
// message comes from the text table, so it follows the interface language.
class EFileError : public Exception
{
public:
    // A file larger than its reader takes, which says how large a file it takes.
    struct TooLarge
    {
        long long limitBytes = 0;
        bool operator==(const TooLarge&) const = default;
    };
    // The system's own words (strerror, or a loader's), a text of the program's table by its
    // offset (TextOffset::NotARegularFile), or a file too large.
    using Reason = std::variant<std::monostate, QString, int, TooLarge>;

    // `textOffset`: TextOffset::UnableToWrite or UnableToLoad.
    EFileError(int textOffset, const QString& path, Reason reason = {});

    QString messageIn(int base) const override;
    const QString& path() const { return m_path; }
    // `reason` in the interface language of `base`; empty for none.
    static QString reasonIn(const Reason& reason, int base);

private:
    int m_textOffset;
    QString m_path;
    Reason m_reason;
};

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
class EIniFileException : public EFileError
{
public:
    EIniFileException(const QString& path, Reason reason = {});
};

// A sound cue that the platform could not start playing.
class EMCIDeviceError : public Exception
{
public:
    using Exception::Exception;
};
