/*
 * Exposes two custom widgets to assistive tools, which would otherwise not learn the text they
 * show. A factory function picks the adapter by class-name key, and each adapter reads its
 * widget's current text at every query, so no copy can go stale.
 */
#include "app/controlaccessible.h"

#include <QAccessibleWidget>

#include "app/phaseannouncer.h"
#include "app/timepicker.h"
#include "core/readonlytext.h"

namespace {

class TimePickerAccessible : public QAccessibleWidget, public ReadOnlyText
{
public:
    explicit TimePickerAccessible(TimePicker* picker)
        : QAccessibleWidget(picker, QAccessible::SpinBox)
    {}

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        // The cast moves the pointer to the text-interface base; under multiple inheritance a
        // plain void* to this object could point at the wrong base.
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }
    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Value ? shown() : QAccessibleWidget::text(t);
    }
    using ReadOnlyText::text;

protected:
    QString shown() const override { return static_cast<const TimePicker*>(object())->text(); }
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
    // The key must match the object's real class, since the static casts here check nothing.
    if (key == QLatin1String("TimePicker"))
        return new TimePickerAccessible(static_cast<TimePicker*>(object));
    if (key == QLatin1String("PhaseAnnouncer"))
        return new PhaseAnnouncerAccessible(static_cast<PhaseAnnouncer*>(object));
    // Null tells the caller that this factory has no adapter for the class.
    return nullptr;
}
