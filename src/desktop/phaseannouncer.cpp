// SPDX-FileCopyrightText: 2026 Zelvan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "desktop/phaseannouncer.h"

#include <QAccessible>

PhaseAnnouncer::PhaseAnnouncer(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("PhaseAnnouncer"));
    setFocusPolicy(Qt::NoFocus);
    setGeometry(0, 0, 0, 0);
}

void PhaseAnnouncer::announce(const QString& phase)
{
    m_said = phase;
    // Sent even when the name is the same as before: a new exercise begins with the phase the
    // last one may have stopped in.
    QAccessibleEvent changed(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&changed);
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    QAccessibleAnnouncementEvent announcement(this, phase);
    QAccessible::updateAccessibility(&announcement);
#endif
}
