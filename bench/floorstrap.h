// SPDX-FileCopyrightText: 2026 Zelvan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <memory>

#include <QString>

// The least client of a heart rate strap Qt's Bluetooth allows: it connects to the strap at an
// address, finds its heart rate service, asks for the measurements and takes each one as it
// comes, doing nothing with it.
class FloorStrap
{
public:
    explicit FloorStrap(const QString& address);
    ~FloorStrap();

private:
    struct Link;
    std::unique_ptr<Link> m_link;
};
