// SPDX-FileCopyrightText: 2026 Zelvan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QIcon>
#include <QImage>
#include <QPixmap>

// The program's own picture, as the About dialog shows it.
QPixmap programPicture();
// The same as an image, which may be read on any thread: the window's icon.
QImage programImage();
// The same as an icon.
QIcon programIcon();
