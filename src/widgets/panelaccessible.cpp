// SPDX-FileCopyrightText: 2026 Zelvan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "widgets/panelaccessible.h"

#include <QAccessibleWidget>

#include "widgets/showntextaccessible.h"
#include "widgets/gauge.h"
#include "widgets/lamp.h"
#include "widgets/timedisplay.h"

namespace {

// Gives painted widgets an interface that assistive tools can query, picked by class name in
// panelAccessible. The lamp and gauge adapters keep no copy of the state: they read it from the
// widget behind object() when asked.
class LampAccessible : public QAccessibleWidget
{
public:
    explicit LampAccessible(Lamp* lamp) : QAccessibleWidget(lamp, QAccessible::CheckBox) {}

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.checkable = true;
        s.readOnly = true;
        s.checked = static_cast<const Lamp*>(object())->isLit();
        return s;
    }
};

class GaugeAccessible : public QAccessibleWidget, public QAccessibleValueInterface
{
public:
    explicit GaugeAccessible(Gauge* gauge) : QAccessibleWidget(gauge, QAccessible::ProgressBar) {}

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        // The cast selects the second base, which lies at another address than the first;
        // returning plain this as void* would hand the caller the wrong subobject.
        if (type == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }
    QString text(QAccessible::Text t) const override
    {
        // The percentage as painted: progress 2 in a range of 0 to 6 reads "33%", while
        // currentValue() gives the raw 2.
        if (t == QAccessible::Value)
            return QStringLiteral("%1%").arg(gauge()->percent());
        return QAccessibleWidget::text(t);
    }
    QVariant currentValue() const override { return gauge()->Progress(); }
    void setCurrentValue(const QVariant&) override {} // shown, not set by the user
    QVariant maximumValue() const override { return gauge()->MaxValue(); }
    QVariant minimumValue() const override { return gauge()->MinValue(); }
    QVariant minimumStepSize() const override { return 1; }

private:
    const Gauge* gauge() const { return static_cast<const Gauge*>(object()); }
};

} // namespace

QAccessibleInterface* panelAccessible(const QString& key, QObject* object)
{
    // The downcasts are unchecked, so key must name the object's class or one of its bases.
    if (key == QLatin1String("Lamp"))
        return new LampAccessible(static_cast<Lamp*>(object));
    if (key == QLatin1String("Gauge"))
        return new GaugeAccessible(static_cast<Gauge*>(object));
    if (key == QLatin1String("TimeDisplay"))
        return new ShownTextAccessible(static_cast<TimeDisplay*>(object), QAccessible::StaticText);
    // Null tells Qt that this factory does not handle the class, and the lookup goes on elsewhere.
    return nullptr;
}
