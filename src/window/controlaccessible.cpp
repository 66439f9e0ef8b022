// SPDX-FileCopyrightText: 2026 Zelvan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/controlaccessible.h"

#include <QAccessibleWidget>

#include "desktop/phaseannouncer.h"
#include "widgets/showntextaccessible.h"
#include "widgets/timepicker.h"

namespace {

// Gives the announcer's said() text as both name and value, so a reader asking for either gets the
// same words. The cast in text() holds because the constructor accepts only a PhaseAnnouncer.
class PhaseAnnouncerAccessible : public QAccessibleWidget
{
public:
    explicit PhaseAnnouncerAccessible(PhaseAnnouncer* announcer)
        : QAccessibleWidget(announcer, QAccessible::StatusBar)
    {}

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name || t == QAccessible::Value)
            return static_cast<const PhaseAnnouncer*>(object())->said();
        return QAccessibleWidget::text(t);
    }
};

} // namespace

// The key is taken as the object's class name, and the casts rely on that match. Null for any
// other key leaves the object to Qt's other factories.
QAccessibleInterface* controlAccessible(const QString& key, QObject* object)
{
    if (key == QLatin1String("TimePicker"))
        return new ShownTextAccessible(static_cast<TimePicker*>(object), QAccessible::SpinBox);
    if (key == QLatin1String("PhaseAnnouncer"))
        return new PhaseAnnouncerAccessible(static_cast<PhaseAnnouncer*>(object));
    return nullptr;
}
