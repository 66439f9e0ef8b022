// SPDX-FileCopyrightText: 2026 Zelvan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/face.h"

namespace {
constexpr int FacePixels = 11;
} // namespace

QFont windowFace(int pixelsPerInch)
{
    QFont face(QStringLiteral("MS Sans Serif"));
    face.setPixelSize(scaledLength(FacePixels, pixelsPerInch));
    return face;
}
