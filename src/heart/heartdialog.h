// SPDX-FileCopyrightText: 2026 Zelvan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>

#include <QDialog>

#include "heart/strap.h"

class HeartStrap;
class QLabel;
class QListWidget;
class QPushButton;

// Setup, Heart rate…: looks for the straps that send the heart rate and lists them by name and
// address below "No strap", the one chosen before first of them whether it is found or not.
class HeartDialog : public QDialog
{
    Q_OBJECT

public:
    HeartDialog(HeartStrap& strap, const FoundStrap& current, int base, int pixelsPerInch,
                QWidget* parent);
    ~HeartDialog() override;

    // The strap chosen; one with an empty address for none.
    FoundStrap chosen() const;

    QListWidget* Straps = nullptr;
    QLabel* Status = nullptr;
    QPushButton* SearchAgain = nullptr;

private:
    void search();
    void add(const FoundStrap& strap);
    void searchEnded(StrapProblem problem);

    HeartStrap& m_strap;
    int m_base;
    int m_found = 0;
};

// The strap the user chooses, or nothing when they cancel.
std::optional<FoundStrap> askStrap(HeartStrap& strap, const FoundStrap& current, int base,
                                   int pixelsPerInch, QWidget* parent);
