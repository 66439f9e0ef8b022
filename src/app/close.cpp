// Closing the window, however it is closed.
#include "app/timer.h"

#include <QAction>
#include <QCloseEvent>
#include <QDir>

#include "app/messagebox.h"
#include "app/screenawake.h"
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
    // The program ends: the screen may rest again.
    m_screenAwake->release(true);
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
    // The user's own settings folder may not be there before the first close.
    QDir().mkpath(settingsFolder());
    writeSettings(settingsPath(), settings);
}
