#pragma once

#include <optional>

#include <QObject>

// Asks the desktop not to blank or lock the screen while an exercise runs: the user breathes by
// it, often without touching a key for many minutes. It speaks org.freedesktop.ScreenSaver on the
// session bus; without a bus or such a service it does nothing, with no error and no delay,
// since every call but the last one at close is made without waiting for its answer.
class ScreenAwake : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;
    ~ScreenAwake() override;

    // The exercise began.
    void hold();
    // The exercise stopped; `waitForIt` when the program is about to end.
    void release(bool waitForIt = false);

private:
    // The desktop's token for the hold in force, once it has answered.
    std::optional<uint> m_cookie;
    // A hold asked for whose answer has not come yet.
    bool m_asking = false;
    // The hold was released before its answer came: it is given back when it comes.
    bool m_releaseOnAnswer = false;
};
