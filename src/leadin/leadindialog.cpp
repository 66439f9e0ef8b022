// SPDX-FileCopyrightText: 2026 Zelvan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "leadin/leadindialog.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QSpinBox>

#include "core/scaling.h"
#include "leadin/leadin.h"
#include "texts/mnemonics.h"
#include "texts/texttable.h"
#include "widgets/dialogframe.h"

// Asks for the lead-in with a check box and a number of seconds, where 0 stands for none both
// coming in and going out. The number box starts at 1, so only the check box can say none. Given
// 0, it is unticked and the number shows the 3 offered first. The number's enabled state is set by
// hand once, since the toggled signal is connected after the box is ticked and tells only later
// changes.
LeadInDialog::LeadInDialog(int seconds, int base, int pixelsPerInch, QWidget* parent)
    : QDialog(parent)
{
    using namespace TextOffset;
    const auto text = [base](int offset) { return LoadText(base + offset); };
    setObjectName(QStringLiteral("LeadInDialog"));

    const QStringList labels = withMnemonics({text(LeadInSwitch), text(LeadInSeconds)});
    Switch = new QCheckBox(labels[0], this);
    Seconds = new QSpinBox(this);
    Seconds->setRange(1, LongestLeadInSeconds);
    Seconds->setValue(seconds > 0 ? seconds : OfferedLeadInSeconds);
    auto* label = new QLabel(labels[1], this);
    label->setBuddy(Seconds);
    Switch->setChecked(seconds > 0);
    Seconds->setEnabled(Switch->isChecked());
    connect(Switch, &QCheckBox::toggled, Seconds, &QWidget::setEnabled);

    auto* fields = new QGridLayout;
    fields->setHorizontalSpacing(scaledLength(8, pixelsPerInch));
    fields->addWidget(Switch, 0, 0, 1, 2);
    fields->addWidget(label, 1, 0);
    fields->addWidget(Seconds, 1, 1);
    frameDialog(this, text(LeadInCaption), fields, base, pixelsPerInch);
}

int LeadInDialog::seconds() const
{
    // The number stays in its box while unticked, but does not count.
    return Switch->isChecked() ? Seconds->value() : 0;
}

std::optional<int> askLeadIn(int seconds, int base, int pixelsPerInch, QWidget* parent)
{
    LeadInDialog dialog(seconds, base, pixelsPerInch, parent);
    // A dismissed dialog gives no value, which differs from 0, an accepted choice of no lead-in.
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.seconds();
}
