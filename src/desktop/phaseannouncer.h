// SPDX-FileCopyrightText: 2026 Zelvan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QWidget>

// Tells a screen reader each phase of a running exercise by name as it begins, so that the
// exercise can be followed without seeing the lamps: whether or not they are switched on, like
// the sounds. It speaks once per phase change, never once a second.
//
// The toolkit before 6.8 sends no announcement to AT-SPI, so the announcer is a status bar of
// no size whose name is the phase just begun, and each announcement is a change of that name:
// the event (object:property-change:accessible-name) that readers follow on a status object.
// From 6.8 the toolkit's own announcement is sent as well.
class PhaseAnnouncer : public QWidget
{
    Q_OBJECT

public:
    explicit PhaseAnnouncer(QWidget* parent);

    void announce(const QString& phase);
    // What was announced last.
    const QString& said() const { return m_said; }

private:
    QString m_said;
};
