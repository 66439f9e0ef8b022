// SPDX-FileCopyrightText: 2026 Zelvan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QWidget>

// A panel framed by two one-pixel bevels: a lowered outer one and a raised inner one, so that
// its contents seem to stand on a ledge sunk into the dialog.
class BevelPanel : public QWidget
{
    Q_OBJECT

public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent* event) override;
};
