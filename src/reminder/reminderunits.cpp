// SPDX-FileCopyrightText: 2026 Zelvan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "reminder/reminderunits.h"

#include <QRegularExpression>
#include <QStringList>

namespace {

const QString Description = QStringLiteral("Description=Zelvan: a reminder to practise\n");

} // namespace

QString reminderTimer(QTime time)
{
    return QStringLiteral("[Unit]\n") + Description +
           QStringLiteral("\n[Timer]\nOnCalendar=*-*-* %1:00\nPersistent=true\n"
                          "\n[Install]\nWantedBy=timers.target\n")
               .arg(time.toString(QStringLiteral("HH:mm")));
}

std::optional<QString> reminderService(const QString& program)
{
    QString quoted;
    for (const QChar c : program) {
        if (c == u'\\' || c == u'"' || c.category() == QChar::Other_Control)
            return std::nullopt;
        if (c == u'%')
            quoted += c;
        quoted += c;
    }
    // A notification waits for its answer as long as it is on the screen: no start limit.
    return QStringLiteral("[Unit]\n") + Description +
           QStringLiteral("\n[Service]\nType=exec\nExecStart=\"%1\" --remind\n").arg(quoted);
}

std::optional<QTime> reminderTimeOf(const QString& timer)
{
    static const QRegularExpression written(
        QStringLiteral("^OnCalendar=\\*-\\*-\\* (\\d\\d):(\\d\\d):00$"),
        QRegularExpression::MultilineOption);
    // Only a file that is what the program writes, but for its time, reads as a time.
    const QRegularExpressionMatch match = written.match(timer);
    if (!match.hasMatch())
        return std::nullopt;
    const QTime time(match.captured(1).toInt(), match.captured(2).toInt());
    if (!time.isValid() || timer != reminderTimer(time))
        return std::nullopt;
    return time;
}
