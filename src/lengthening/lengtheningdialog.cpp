// SPDX-FileCopyrightText: 2026 Zelvan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "lengthening/lengtheningdialog.h"

#include <algorithm>
#include <tuple>

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTime>

#include "core/duration.h"
#include "core/scaling.h"
#include "texts/mnemonics.h"
#include "texts/texttable.h"
#include "widgets/dialogframe.h"
#include "widgets/timepicker.h"

namespace {
// What the dialog offers when the lengthening is off: a second a step, every act, ten seconds
// past the RAD set.
constexpr int OfferedStep = 1;
constexpr int OfferedEveryActs = 1;
constexpr int OfferedRise = 10;
} // namespace

LengtheningDialog::LengtheningDialog(const Lengthening& current, int radSeconds,
                                     const TimeFormat& format, int base, int pixelsPerInch,
                                     QWidget* parent)
    : QDialog(parent)
{
    using namespace TextOffset;
    // The texts of one language lie together from `base` on, so an offset alone picks the text.
    const auto text = [base](int offset) { return LoadText(base + offset); };
    const auto scaled = [pixelsPerInch](int length) { return scaledLength(length, pixelsPerInch); };
    setObjectName(QStringLiteral("LengtheningDialog"));

    // Every choice is reached by its letter, as the window's menus are.
    const QStringList labels =
        withMnemonics({text(LengtheningOff), text(LengtheningOn), text(LengtheningStep),
                       text(LengtheningEvery), text(LengtheningTarget)});
    // The labels come back in the order they were passed in, so these indexes and the ones further
    // down must follow that list.
    Off = new QRadioButton(labels[0], this);
    On = new QRadioButton(labels[1], this);
    // Each count read as a person says it: "1 s", "every 2 acts", the plural after the number.
    Step = new QSpinBox(this);
    Step->setRange(1, Lengthening::MostStep);
    // The spin box draws the number itself, so the text's placeholder is filled with nothing and
    // only the wording around it is left as the suffix.
    Step->setSuffix(text(SecondsCount).arg(QString()));
    EveryActs = new QSpinBox(this);
    EveryActs->setRange(1, Lengthening::MostEveryActs);
    // The wording depends on the number, so the suffix is loaded anew for each value.
    const auto actsSuffix = [this, base](int acts) {
        EveryActs->setSuffix(LoadCount(base + HistoryLengthActs, acts).arg(QString()));
    };
    connect(EveryActs, &QSpinBox::valueChanged, this, actsSuffix);
    Target = new TimePicker(format, this);
    Target->setObjectName(QStringLiteral("Target"));
    // Lengthening::of() turns a target below 1 into no lengthening at all, so midnight cannot be
    // picked.
    Target->setMinimumTime(QTime(0, 0, 1));
    const bool on = !current.isOff();
    // A lengthening that is off holds a step of 0, which is outside the box's range, so the
    // offered values stand in for it.
    Step->setValue(on ? current.step : OfferedStep);
    EveryActs->setValue(on ? current.everyActs : OfferedEveryActs);
    // With the lengthening off, a RAD of 60 offers 70; a RAD of 86395 offers 86399 instead of
    // 86405, which would run past the end of the day.
    Target->setTimeOfDay(SecondsToTime(
        on ? current.target : std::min(radSeconds + OfferedRise, Lengthening::LargestRad)));
    // Called once by hand: the box already stands at 1 from its range, and setting it to 1 again
    // sends no valueChanged, which would leave it without a suffix.
    actsSuffix(EveryActs->value());
    (on ? On : Off)->setChecked(true);

    auto* stepLabel = new QLabel(labels[2], this);
    auto* everyLabel = new QLabel(labels[3], this);
    auto* targetLabel = new QLabel(labels[4], this);
    // Each value is named by its label for a screen reader, and follows the choice.
    for (const auto& [label, field, name] :
         {std::tuple<QLabel*, QWidget*, int>{stepLabel, Step, LengtheningStep},
          {everyLabel, EveryActs, LengtheningEvery},
          {targetLabel, Target, LengtheningTarget}}) {
        label->setBuddy(field);
        field->setAccessibleName(text(name));
        // On alone is listened to: the two radio buttons share a parent and exclude each other, so
        // choosing Off toggles On as well.
        connect(On, &QRadioButton::toggled, field, &QWidget::setEnabled);
        connect(On, &QRadioButton::toggled, label, &QWidget::setEnabled);
        // The choice was checked before these connections were made, so the first state has to be
        // set directly.
        field->setEnabled(on);
        label->setEnabled(on);
    }

    auto* choices = new QGridLayout;
    choices->setHorizontalSpacing(scaled(8));
    choices->addWidget(Off, 0, 0, 1, 2);
    choices->addWidget(On, 1, 0, 1, 2);
    choices->addWidget(stepLabel, 2, 0);
    choices->addWidget(Step, 2, 1);
    choices->addWidget(everyLabel, 3, 0);
    choices->addWidget(EveryActs, 3, 1);
    choices->addWidget(targetLabel, 4, 0);
    choices->addWidget(Target, 4, 1);
    // A target not above the RAD would lengthen nothing: OK waits for one that is, and says why.
    TooShort = new QLabel(text(LengtheningTargetTooShort).arg(durationText(radSeconds)), this);
    TooShort->setObjectName(QStringLiteral("TooShort"));
    TooShort->setWordWrap(true);
    choices->addWidget(TooShort, 5, 0, 1, 2);
    choices->setColumnMinimumWidth(0, scaled(16));
    // Has to come before the search for the button box below, which finds the box only once the
    // frame has put it into the dialog.
    frameDialog(this, text(LengtheningCaption), choices, base, pixelsPerInch);
    QPushButton* ok = findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok);
    const auto check = [this, ok, radSeconds] {
        // With Off chosen the target does not matter and OK stays enabled. With On and a RAD of
        // 60, a target of 60 is still too short and 61 will do.
        const bool tooShort = On->isChecked() && Target->seconds() <= radSeconds;
        TooShort->setVisible(tooShort);
        ok->setEnabled(!tooShort);
    };
    connect(On, &QRadioButton::toggled, this, check);
    connect(Target, &TimePicker::edited, this, check);
    // The signals tell only of changes, so a stored target that the present RAD has already
    // reached is caught here, as the dialog opens.
    check();
    // Each pair starts with the widget that ended the one before, which links the five into a
    // single chain.
    setTabOrder(Off, On);
    setTabOrder(On, Step);
    setTabOrder(Step, EveryActs);
    setTabOrder(EveryActs, Target);
}

Lengthening LengtheningDialog::lengthening() const
{
    // Whatever the disabled fields still hold is dropped.
    if (!On->isChecked())
        return {};
    return Lengthening::of(Step->value(), EveryActs->value(), Target->seconds());
}

// Accepting with Off chosen gives a lengthening that is off, while cancelling gives no value at
// all; a caller must keep the two apart, or cancelling would switch the lengthening off.
std::optional<Lengthening> askLengthening(const Lengthening& current, int radSeconds,
                                          const TimeFormat& format, int base, int pixelsPerInch,
                                          QWidget* parent)
{
    LengtheningDialog dialog(current, radSeconds, format, base, pixelsPerInch, parent);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.lengthening();
}
