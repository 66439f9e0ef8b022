#include "app/controlaccessible.h"

#include <QAccessibleWidget>

#include "app/phaseannouncer.h"
#include "app/timepicker.h"

namespace {

class TimePickerAccessible : public QAccessibleWidget
{
public:
    explicit TimePickerAccessible(TimePicker* picker)
        : QAccessibleWidget(picker, QAccessible::SpinBox)
    {}

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Value)
            return static_cast<const TimePicker*>(object())->text();
        return QAccessibleWidget::text(t);
    }
};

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

QAccessibleInterface* controlAccessible(const QString& key, QObject* object)
{
    if (key == QLatin1String("TimePicker"))
        return new TimePickerAccessible(static_cast<TimePicker*>(object));
    if (key == QLatin1String("PhaseAnnouncer"))
        return new PhaseAnnouncerAccessible(static_cast<PhaseAnnouncer*>(object));
    return nullptr;
}
