// Closing the window, however it is closed.
#include "app/timer.h"

#include <QAction>
#include <QCloseEvent>

#include "app/messagebox.h"
#include "core/exception.h"
#include "settings/settingsfile.h"

void TZelvanTimer::closeEvent(QCloseEvent* event)
{
    // A running exercise is simply dropped. Settings that cannot be written keep the window
    // open, and the next close tries again.
    try {
        FormClose(this);
    } catch (const Exception& e) {
        event->ignore();
        ShowException(e.message());
        return;
    }
    QMainWindow::closeEvent(event);
}

void TZelvanTimer::FormClose(QObject*)
{
    TimerSettings settings;
    settings.pda = PDASeconds;
    settings.exhalationTime = ExhalationSeconds;
    settings.totalTime = TimeItem->isChecked();
    settings.cycleTime = SecondsItem->isChecked();
    settings.lights = LightsItem->isChecked();
    settings.indicators = ProgressItem->isChecked();
    settings.sounds = SoundsItem->isChecked();
    settings.beginner = BeginnerItem->isChecked();
    settings.russian = RussianItem->isChecked();
    writeSettings(settingsPath(), settings);
}
