// Closing the window, however it is closed.
#include "app/timer.h"

#include <QAction>
#include <QCloseEvent>
#include <QDir>

#include "app/tagbutton.h"
#include "core/exception.h"
#include "messages/messagebox.h"
#include "settings/settingsfile.h"

void TZelvanTimer::closeEvent(QCloseEvent* event)
{
    // Settings that cannot be written keep the window open, and the next close tries again;
    // a running exercise then goes on.
    try {
        FormClose(this);
    } catch (const Exception& e) {
        event->ignore();
        ShowException(e.messageIn(languageBase()));
        return;
    }
    // A running exercise ends with the window.
    if (StartButton->Tag != 0)
        emit exerciseEnded(summary(ExerciseEnd::Close));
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
    QDir().mkpath(m_services.settingsFolder);
    writeSettings(settingsPath(), settings);
}
