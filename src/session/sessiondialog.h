// SPDX-FileCopyrightText: 2026 Zelvan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>

#include <QDialog>

#include "session/sessionlength.h"

class QRadioButton;
class QSpinBox;

// Setup, Session length…: no length (until Stop), a number of minutes, or a number of acts, in
// the interface language of `base`, laid out for a screen of `pixelsPerInch` like the About and
// History windows.
class SessionDialog : public QDialog
{
    Q_OBJECT

public:
    SessionDialog(const SessionLength& current, int base, int pixelsPerInch, QWidget* parent);

    SessionLength length() const;

    QRadioButton* Off = nullptr;
    QRadioButton* Minutes = nullptr;
    QRadioButton* Acts = nullptr;
    QSpinBox* MinutesAmount = nullptr;
    QSpinBox* ActsAmount = nullptr;
};

// The length the user chose, or none if they cancelled.
std::optional<SessionLength> askSessionLength(const SessionLength& current, int base,
                                              int pixelsPerInch, QWidget* parent);
