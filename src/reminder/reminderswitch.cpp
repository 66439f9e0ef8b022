// SPDX-FileCopyrightText: 2026 Zelvan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "reminder/reminderswitch.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSaveFile>
#include <QTimer>

#include "reminder/reminderunits.h"

namespace {

// A file written whole or not at all; the reason where it could not be.
QString written(const QString& path, const QString& text)
{
    // QSaveFile writes to a temporary file and commit() puts it in the place of the old one, so a
    // failure on the way leaves the old file as it was.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(text.toUtf8()) < 0 || !file.commit())
        return QStringLiteral("%1: %2").arg(path, file.errorString());
    return {};
}

} // namespace

ReminderSwitch::ReminderSwitch(QString systemctl, QString unitFolder, QString program,
                               QObject* parent)
    : QObject(parent), m_systemctl(std::move(systemctl)), m_unitFolder(std::move(unitFolder)),
      m_program(std::move(program))
{}

ReminderSwitch::~ReminderSwitch()
{
    for (QProcess* process : findChildren<QProcess*>()) {
        // Disconnected before the kill, or the end of the process would call back into an object
        // being destroyed. The wait is at most a second for each process.
        process->disconnect();
        process->kill();
        process->waitForFinished(1000);
    }
}

QString ReminderSwitch::timerPath() const
{
    return QDir(m_unitFolder).filePath(ReminderTimerName);
}

QString ReminderSwitch::servicePath() const
{
    return QDir(m_unitFolder).filePath(ReminderServiceName);
}

ReminderSwitch::Current ReminderSwitch::current() const
{
    QFile timer(timerPath());
    if (!timer.exists())
        return {};
    // The file being there counts as on; systemd is not asked whether the timer is enabled. A file
    // that cannot be opened is therefore on, without a time, and editedLine holds the reason.
    Current current{.on = true};
    // A unit file is a few hundred bytes; more is no file of the program's.
    if (!timer.open(QIODevice::ReadOnly) || timer.size() > 64 * 1024) {
        current.editedLine = timer.errorString();
        return current;
    }
    const QString text = QString::fromUtf8(timer.readAll());
    current.time = reminderTimeOf(text);
    if (!current.time) {
        // With several OnCalendar lines the last one is kept, cut to 80 characters.
        for (const QString& line : text.split(u'\n'))
            if (line.trimmed().startsWith(QStringLiteral("OnCalendar")))
                current.editedLine = line.trimmed().left(80);
        if (current.editedLine.isEmpty())
            current.editedLine = QStringLiteral("no OnCalendar=");
    }
    return current;
}

void ReminderSwitch::ask()
{
    // The version is read from the running user instance, so the command fails where there is none
    // to talk to. The reason is dropped: only yes or no is told.
    run({{QStringLiteral("show"), QStringLiteral("--property=Version")}}, false,
        [this](const QString& problem) { emit answered(problem.isEmpty()); });
}

void ReminderSwitch::switchOn(QTime time)
{
    // Checked before anything is written, so a path that cannot be used leaves the files alone.
    const std::optional<QString> service = reminderService(m_program);
    if (!service) {
        emit done(QStringLiteral("systemd runs no program from a path with a quote or a "
                                 "backslash in it: %1")
                      .arg(m_program));
        return;
    }
    // The result is not looked at: a folder that could not be made shows as a failed write below.
    QDir().mkpath(m_unitFolder);
    // The service goes first. current() reads the timer alone, so where either write fails, it
    // still reports what it did before.
    for (const auto& [path, text] :
         {std::pair{servicePath(), *service}, std::pair{timerPath(), reminderTimer(time)}})
        if (const QString problem = written(path, text); !problem.isEmpty()) {
            emit done(problem);
            return;
        }
    // systemd has to reload before it sees the new files; enable brings the timer back at later
    // logins. It is restart, not start, because start leaves a running timer as it is, with its
    // old time.
    run({{QStringLiteral("daemon-reload")},
         {QStringLiteral("enable"), ReminderTimerName},
         {QStringLiteral("restart"), ReminderTimerName}},
        false, [this](const QString& problem) { emit done(problem); });
}

void ReminderSwitch::switchOff()
{
    // A timer systemd no longer knows, or never knew, is off already.
    run({{QStringLiteral("disable"), QStringLiteral("--now"), ReminderTimerName}}, true,
        [this](const QString&) {
            // Removed only after the disable, which needs the timer file to find the unit. The
            // timer goes before the service, so once it is gone current() reads off, even if the
            // service then stays.
            for (const QString& path : {timerPath(), servicePath()})
                if (QFile::exists(path) && !QFile::remove(path)) {
                    emit done(QStringLiteral("%1: cannot be removed").arg(path));
                    return;
                }
            // This failure does count: a systemctl that cannot be started gets past the forgiven
            // disable and is told here, with the files already removed.
            run({{QStringLiteral("daemon-reload")}}, false,
                [this](const QString& problem) { emit done(problem); });
        });
}

// Takes the first step off its own copy of the list, starts it, and calls itself with the rest
// once that step has ended well. If enable fails in switchOn, finished gets its error text and
// restart is not run.
void ReminderSwitch::run(QList<QStringList> steps, bool ignoreFirstFailure,
                         std::function<void(const QString&)> finished)
{
    if (steps.isEmpty()) {
        finished({});
        return;
    }
    const QStringList step = steps.takeFirst();
    auto* process = new QProcess(this);
    auto* limit = new QTimer(process);
    limit->setSingleShot(true);
    process->setProgram(m_systemctl);
    process->setArguments(QStringList{QStringLiteral("--user")} + step);
    // Ends a step, once for each process. It is called from the signals of the process, hence
    // deleteLater; the next run gets false, so no step but the first is forgiven.
    const auto next = [this, process, steps, ignoreFirstFailure, finished](const QString& problem) {
        process->deleteLater();
        if (!problem.isEmpty() && !ignoreFirstFailure) {
            finished(problem);
            return;
        }
        run(steps, false, finished);
    };
    connect(limit, &QTimer::timeout, process, [process, step, next] {
        // Without this the kill would emit finished and call next a second time.
        process->disconnect();
        process->kill();
        next(QStringLiteral("systemctl --user %1 did not answer within %2 s")
                 .arg(step.join(u' '))
                 .arg(StepLimitMs / 1000));
    });
    connect(process, &QProcess::errorOccurred, process, [process, limit, next] {
        // Other errors, such as a crash, are followed by finished, which reports them; a process
        // that failed to start emits no finished.
        if (process->error() != QProcess::FailedToStart)
            return;
        limit->stop();
        process->disconnect();
        next(QStringLiteral("systemctl cannot be started: %1").arg(process->errorString()));
    });
    connect(process, &QProcess::finished, process,
            [process, limit, step, next](int status, QProcess::ExitStatus how) {
                limit->stop();
                if (how == QProcess::NormalExit && status == 0) {
                    next({});
                    return;
                }
                const QString said =
                    QString::fromLocal8Bit(process->readAllStandardError()).trimmed();
                // What systemctl wrote itself is preferred, up to 300 characters; the status is
                // told only where it wrote nothing.
                next(said.isEmpty() ? QStringLiteral("systemctl --user %1 failed (%2)")
                                          .arg(step.join(u' '))
                                          .arg(status)
                                    : said.left(300));
            });
    // Started before the process, so that a start failing at once has a running limit to stop.
    limit->start(StepLimitMs);
    process->start();
}
