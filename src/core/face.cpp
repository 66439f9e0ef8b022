// SPDX-FileCopyrightText: 2026 Zelvan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/face.h"

#include <algorithm>
#include <iterator>

#include <QFontDatabase>
#include <QFontInfo>
#include <QHash>

namespace {
constexpr int FacePixels = 11;

// The faces that stand in for the window's where they are missing, as this system's font settings
// choose them by default: metric-compatible Liberation Serif for Times New Roman, DejaVu Sans, the
// default sans serif, for MS Sans Serif. Both come with the program's packages.
struct StandIn
{
    QLatin1StringView family;
    QLatin1StringView face;
};
constexpr StandIn StandIns[] = {
    {QLatin1StringView("Times New Roman"), QLatin1StringView("Liberation Serif")},
    {QLatin1StringView("MS Sans Serif"), QLatin1StringView("DejaVu Sans")},
};
} // namespace

QString installedFamily(const QString& family)
{
    // Asked for by a name the machine does not have, a family is searched for through every face
    // installed, again at each new size and weight. Where it is missing, its stand-in is asked
    // for by name where that is installed, else the face the search finds is, found once.
    static QHash<QString, QString> found;
    const auto known = found.constFind(family);
    if (known != found.constEnd())
        return *known;
    const QStringList installed = QFontDatabase::families();
    const auto standIn = std::find_if(std::begin(StandIns), std::end(StandIns),
                                      [&family](const StandIn& s) { return family == s.family; });
    QString face;
    if (installed.contains(family))
        face = family;
    else if (standIn != std::end(StandIns) && installed.contains(standIn->face))
        face = standIn->face;
    else
        face = QFontInfo(QFont(family)).family();
    return *found.insert(family, face);
}

QFont windowFace(int pixelsPerInch)
{
    QFont face(installedFamily(QStringLiteral("MS Sans Serif")));
    face.setPixelSize(scaledLength(FacePixels, pixelsPerInch));
    return face;
}
