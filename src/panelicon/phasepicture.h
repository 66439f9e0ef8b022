// SPDX-FileCopyrightText: 2026 Zelvan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <vector>

#include <QIcon>
#include <QImage>
#include <QRgb>

#include "modes/breathing.h"

// The colour of the lamp that `phase` lights.
QRgb phaseColor(Lighting phase);

// The panel icon's sizes, in the desktop's pixels: 22, the size most panels draw their icons at,
// and 24, the next most common. The toolkit sends panels one picture of at most 22 pixels and
// one larger, making them where the icon has none, and each picture goes over the bus at every
// read of the icon, once a second: so no more are drawn. On a screen of a higher pixel ratio,
// each is also drawn at that many times as many device pixels.
inline constexpr int PanelIconSizes[] = {22, 24};

// A running exercise as a panel icon of `devicePixels` square: a disc of the phase's lamp colour
// inside a ring that fills clockwise from twelve o'clock over the act, `actDone` being the part
// of the act gone (0 to 1). The ring is black where filled and white where not. A grey line edges
// the ring, standing out more than 3:1 from a white panel and from a black one alike; between
// ring and disc the line is grey beside the white part and white beside the black, so that a
// dark disc never merges with a filled ring. Drawn in whole device pixels, never scaled from
// another size, and never with a smaller disc at a larger size.
QImage phasePicture(QRgb color, double actDone, int devicePixels);
// The same at each count of device pixels the panel icon is drawn at on screens of pixel ratio
// `ratio`, smallest first.
std::vector<QImage> phasePictures(QRgb color, double actDone, double ratio);
// An icon of exactly these pictures. The toolkit's own icon puts every picture a panel fetches into
// its pixmap cache, and a new icon each second would fill that cache with pictures never asked
// for again: this one hands its pictures out as they are, and keeps nothing else.
QIcon iconOf(const std::vector<QImage>& pictures);
