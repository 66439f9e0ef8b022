#pragma once

#include <QApplication>

// The program's title: the task bar names the program by it and the general error box is
// headed by it. The main window's caption shows the time of day alone.
inline const QString ApplicationTitle = QStringLiteral("Zelvan");

// The application object. It is also the general guard of the event loop: an error that
// escapes a handler is shown in an error box headed by the title, and the program goes on.
class TApplication : public QApplication
{
    Q_OBJECT

public:
    TApplication(int& argc, char** argv);

    bool notify(QObject* receiver, QEvent* event) override;
};
