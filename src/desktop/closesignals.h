#pragma once

#include <QObject>

class QSocketNotifier;

// SIGTERM, SIGINT and SIGHUP (a logout, kill, Ctrl+C in a terminal, the terminal closing) asking
// the program to close: the signal handler only writes a byte to a pipe, and the event loop,
// watching the pipe, raises `closeAsked`, so nothing but the handler runs in the signal's
// context. While a close so asked has not ended (its box about settings that cannot be written
// is open), a second such signal ends the program at once, writing nothing. A signal ignored
// when the program started (nohup) stays ignored. One per program.
class CloseSignals : public QObject
{
    Q_OBJECT

public:
    explicit CloseSignals(QObject* parent = nullptr);
    ~CloseSignals() override;

    // The close asked for did not close the program (the user kept the window open): the next
    // signal asks again rather than ending it.
    void closeDeclined();

signals:
    void closeAsked();

private:
    QSocketNotifier* m_notifier = nullptr;
};
