// SPDX-FileCopyrightText: 2026 Zelvan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>

#include <QDialog>

class QCheckBox;
class QSpinBox;

// Setup, Lead-in…: whether Begin counts seconds down before the exercise's first, and how many,
// in the interface language of `base`, laid out for a screen of `pixelsPerInch`.
class LeadInDialog : public QDialog
{
    Q_OBJECT

public:
    LeadInDialog(int seconds, int base, int pixelsPerInch, QWidget* parent);

    // 0 for none.
    int seconds() const;

    QCheckBox* Switch = nullptr;
    QSpinBox* Seconds = nullptr;
};

// The lead-in the user chose, or none if they cancelled.
std::optional<int> askLeadIn(int seconds, int base, int pixelsPerInch, QWidget* parent);
