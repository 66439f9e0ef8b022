// SPDX-FileCopyrightText: 2026 Zelvan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/modeprocedures.h"

#include "window/timer.h"

// A plain function, as the slots require, so it reaches the window through ZelvanTimer, which must
// be set before it runs.
void ShownSecondProgress()
{
    ZelvanTimer->applyProgress(ZelvanTimer->shownSecond().progress);
}

void ShownSecondLights()
{
    ZelvanTimer->applyLights(ZelvanTimer->shownSecond().lights);
}

void ShownSecondSound()
{
    ZelvanTimer->playSecondCue();
}
