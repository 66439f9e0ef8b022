// SPDX-FileCopyrightText: 2026 Zelvan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/face.h"

#include <QFontInfo>
#include <QHash>

namespace {
constexpr int FacePixels = 11;
} // namespace

QString installedFamily(const QString& family)
{
    // Asked for by a name the machine may not have, a family is looked for again at each new
    // size and weight; found once, it is asked for by the name it goes by here.
    static QHash<QString, QString> found;
    const auto known = found.constFind(family);
    if (known != found.constEnd())
        return *known;
    return *found.insert(family, QFontInfo(QFont(family)).family());
}

QFont windowFace(int pixelsPerInch)
{
    QFont face(installedFamily(QStringLiteral("MS Sans Serif")));
    face.setPixelSize(scaledLength(FacePixels, pixelsPerInch));
    return face;
}
