// The display switches of the Setup menu.
#include "app/timer.h"

#include <QAction>

void TZelvanTimer::SoundsItemClick(QObject*)
{
    // The tick reads the mark afresh every second; a cue already playing plays on.
    SoundsItem->setChecked(!SoundsItem->isChecked());
}
