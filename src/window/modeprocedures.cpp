#include "window/modeprocedures.h"

#include "window/timer.h"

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
