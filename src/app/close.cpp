// Closing the window, however it is closed.
#include "app/timer.h"

#include <QAction>
#include <QCloseEvent>
#include <QDir>

#include "app/messagebox.h"
#include "app/screenawake.h"
#include "app/tagbutton.h"
#include "core/exception.h"
#include "settings/settingsfile.h"

void TZelvanTimer::closeEvent(QCloseEvent* event)
{
    // Settings that cannot be written keep the window open, and the next close tries again;
    // a running exercise then goes on.
    try {
        FormClose(this);
    } catch (const Exception& e) {
        event->ignore();
        ShowException(e.message());
        return;
    }
    // A running exercise ends with the window, and is journalled as any other. The program
    // ends after this, so a failure is told here and now.
    if (StartButton->Tag != 0) {
        if (const QString failure = logExercise(); !failure.isEmpty())
            ShowException(failure);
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
