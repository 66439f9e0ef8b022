// SPDX-FileCopyrightText: 2026 Zelvan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPushButton>

// A push button that carries an integer for its owner, as the Start button carries the
// exercise's running flag.
class TagButton : public QPushButton
{
    Q_OBJECT

public:
    using QPushButton::QPushButton;

    int Tag = 0;
};
