// SPDX-FileCopyrightText: 2026 Zelvan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/displayopening.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <string>

#include <QStringList>
#include <QtGlobal>

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

namespace {

// Shared with guard, a plain function with no object to reach, so only one DisplayOpening may live
// at a time.
QtMessageHandler previousHandler = nullptr;
// Only the pointer is kept, so the string passed in must outlive the guard.
const char* programName = "zelvan";
int realStderr = -1;

void writeAll(int fd, const char* bytes, std::size_t size)
{
    // One write may take only part of the bytes, so the loop goes on from where it stopped; an
    // interrupted call is repeated, any other failure gives up silently.
    while (size > 0) {
        const ssize_t n = ::write(fd, bytes, size);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return;
        bytes += n;
        size -= std::size_t(n);
    }
}

void guard(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    // Lesser messages take their usual way, which ends in the held file while standard error is
    // redirected.
    if (type != QtFatalMsg) {
        if (previousHandler)
            previousHandler(type, context, text);
        else
            std::fprintf(stderr, "%s\n", qPrintable(text));
        return;
    }
    const std::string line = DisplayOpening::failureText(programName).toStdString() + "\n";
    // Goes round the redirected descriptor, or the line would vanish into the held file with the
    // process.
    writeAll(realStderr >= 0 ? realStderr : STDERR_FILENO, line.data(), line.size());
    // Nothing was made yet that needs taking down, and what the toolkit made half is best left.
    std::_Exit(1);
}

} // namespace

DisplayOpening::DisplayOpening(const char* program)
{
    programName = program;
    // Sends out what was buffered earlier before the descriptor changes under it.
    std::fflush(stderr);
    m_held = ::memfd_create("zelvan-display-opening", MFD_CLOEXEC);
    m_stderr = m_held >= 0 ? ::fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0) : -1;
    if (m_stderr >= 0 && ::dup2(m_held, STDERR_FILENO) < 0) {
        ::close(m_stderr);
        // With -1 nothing counts as held: guard writes to the ordinary descriptor and the
        // destructor skips the replay.
        m_stderr = -1;
    }
    realStderr = m_stderr;
    previousHandler = qInstallMessageHandler(guard);
}

DisplayOpening::~DisplayOpening()
{
    qInstallMessageHandler(previousHandler);
    if (m_stderr >= 0) {
        // Flushed while the descriptor still leads to the held file, so the replay below keeps the
        // order of the messages.
        std::fflush(stderr);
        ::dup2(m_stderr, STDERR_FILENO);
        ::close(m_stderr);
        realStderr = -1;
        char bytes[4096];
        ssize_t n;
        off_t offset = 0;
        // Reads by explicit offset, because the file's own position stands at its end after the
        // writes.
        while ((n = ::pread(m_held, bytes, sizeof bytes, offset)) > 0) {
            writeAll(STDERR_FILENO, bytes, std::size_t(n));
            offset += n;
        }
    }
    if (m_held >= 0)
        ::close(m_held);
}

QString DisplayOpening::failureText(const char* program)
{
    QStringList named;
    for (const char* variable : {"QT_QPA_PLATFORM", "WAYLAND_DISPLAY", "DISPLAY"})
        if (!qEnvironmentVariableIsEmpty(variable))
            named << QStringLiteral("%1=%2").arg(QString::fromLatin1(variable),
                                                 qEnvironmentVariable(variable));
    const QString name = QString::fromLocal8Bit(program);
    // Both values go in by one call, so a percent sign inside a variable's value is not taken for
    // a place marker. With only DISPLAY set to :1, the brackets hold DISPLAY=:1.
    return QStringLiteral("Cannot open the display to show the window on (%1): start %2 from a "
                          "desktop session, or on a virtual screen: xvfb-run -a %2")
        .arg(named.isEmpty() ? QStringLiteral("the platform's default") : named.join(u' '), name);
}
