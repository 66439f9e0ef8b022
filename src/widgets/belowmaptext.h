// SPDX-FileCopyrightText: 2026 Zelvan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <QString>

// What a listener says on the line below the map: the text as it stands, told as it changes.
class BelowMapText : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    // Empty while there is nothing to say.
    const QString& text() const { return m_text; }

signals:
    void textChanged(const QString& text);

protected:
    // Says `text`, telling it only where it differs from what was said.
    void say(QString text);

private:
    QString m_text;
};
