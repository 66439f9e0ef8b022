// SPDX-FileCopyrightText: 2026 Zelvan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "about/programpicture.h"

namespace {
// Rendered from zelvan.svg when the program is built.
const QString PictureFile = QStringLiteral(":/zelvan/zelvan.png");
} // namespace

QPixmap programPicture()
{
    return QPixmap(PictureFile);
}

QImage programImage()
{
    return QImage(PictureFile);
}

QIcon programIcon()
{
    return QIcon(PictureFile);
}
