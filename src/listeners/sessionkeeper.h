#pragma once

#include <functional>
#include <optional>

#include <QObject>
#include <QString>
#include <QTimer>

#include "modes/exercise.h"

class QAction;
class QLabel;

// Keeps an exercise to the session length the user set, as a listener of the exercise: ends it
// on the last second of the act that completes the length, shows what is left (the seconds of
// the last act, once the minutes are up; or the length set, or that the session is complete) in
// its label, hidden while it has nothing to say, tells a screen reader once that the session is
// complete, keeps the Setup item that sets the length disabled while an exercise runs, and plays
// the closing cue a second after the last one.
class SessionKeeper : public QObject
{
    Q_OBJECT

public:
    // What it needs of the window.
    struct Window
    {
        std::function<SessionLength()> length;
        std::function<int()> languageBase;
        std::function<bool()> soundsOn;
        // Ends the exercise once the second being told has been told, as a Stop.
        std::function<void()> endAfterThisSecond;
        // Plays the closing cue; a cue that cannot be played is left quiet.
        std::function<void()> playFinish;
        // Tells a screen reader, in the interface language.
        std::function<void(const QString& text)> announce;
    };

    SessionKeeper(Window window, QLabel* shown, QAction* item, QObject* parent);

    void started();
    void second(const ExerciseSecond& second);
    void ended(const ExerciseSummary& exercise);
    // Shows the state again, as after the length or the language changed.
    void refresh();

private:
    QString text() const;

    Window m_window;
    QLabel* m_shown;
    QAction* m_item;
    bool m_running = false;
    bool m_complete = false;
    // The length of the exercise running, and its latest second.
    SessionLength m_length;
    std::optional<ExerciseSecond> m_last;
    QTimer m_finish;
};
