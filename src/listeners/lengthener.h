#pragma once

#include <functional>
#include <optional>

#include <QObject>
#include <QString>

#include "modes/exercise.h"
#include "modes/lengthening.h"

class QAction;
class QLabel;

// Lengthens the breath within an exercise, as a listener of it: on the last second of every
// N-th whole act it asks the window for the next act's RAD, raised by the step up to the target;
// it says in its label what the RAD is and where it goes next (or, while stopped, the setting),
// tells a screen reader the new RAD once at each rise, and keeps the Setup item that sets the
// lengthening disabled while an exercise runs. Which RAD the picker returns to at the end is
// the window's: the user's.
class Lengthener : public QObject
{
    Q_OBJECT

public:
    // What it needs of the window.
    struct Window
    {
        std::function<Lengthening()> lengthening;
        std::function<int()> languageBase;
        // A RAD as the window writes durations.
        std::function<QString(int seconds)> timeText;
        // The act after the running one is breathed at this RAD; none withdraws a rise.
        std::function<void(std::optional<int> radSeconds)> setRadAtNextAct;
        // Tells a screen reader, in the interface language.
        std::function<void(const QString& text)> announce;
    };

    Lengthener(Window window, QLabel* shown, QAction* item, QObject* parent);

    void started(int radSeconds);
    void second(const ExerciseSecond& second);
    void radChanged(int radSeconds, bool byUser);
    void ended();
    // Shows the state again, as after the setting, the RAD or the language changed.
    void refresh();

private:
    QString text() const;

    Window m_window;
    QLabel* m_shown;
    QAction* m_item;
    bool m_running = false;
    // The setting the running exercise began with, the RAD in force, the acts gone through,
    // and the rise asked for at the coming boundary.
    Lengthening m_setting;
    int m_rad = 0;
    long long m_acts = 0;
    std::optional<int> m_rise;
    // A rise came at this second's boundary: the new RAD is told once the second is shown.
    bool m_announceRad = false;
};
