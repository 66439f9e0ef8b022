// SPDX-FileCopyrightText: 2026 Zelvan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>

#include <QDialog>

#include "core/timeformat.h"
#include "lengthening/lengthening.h"

class QLabel;
class QRadioButton;
class QSpinBox;
class TimePicker;

// Setup, Lengthen the breath…: the RAD kept as set, or raised by a step every so many acts up to
// a target RAD, in the interface language of `base`, laid out for a screen of `pixelsPerInch`
// like the session length's dialog. The target is picked as the RAD is, in `format`.
class LengtheningDialog : public QDialog
{
    Q_OBJECT

public:
    LengtheningDialog(const Lengthening& current, int radSeconds, const TimeFormat& format,
                      int base, int pixelsPerInch, QWidget* parent);

    Lengthening lengthening() const;

    QRadioButton* Off = nullptr;
    QRadioButton* On = nullptr;
    QSpinBox* Step = nullptr;
    QSpinBox* EveryActs = nullptr;
    TimePicker* Target = nullptr;
    // Shown while the target is not above the RAD, when OK waits.
    QLabel* TooShort = nullptr;
};

// The lengthening the user chose, or none if they cancelled.
std::optional<Lengthening> askLengthening(const Lengthening& current, int radSeconds,
                                          const TimeFormat& format, int base, int pixelsPerInch,
                                          QWidget* parent);
