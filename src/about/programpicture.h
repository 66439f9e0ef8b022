// SPDX-FileCopyrightText: 2026 Zelvan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QIcon>
#include <QPixmap>

// The program's own picture, as the About dialog shows it and as the window's icon.
QPixmap programPicture();
// The same as an icon, read only when first drawn: made at start, it costs the first frame
// nothing.
QIcon programIcon();
