// The floors the program is measured against, built in the same tree with the same toolkit.
//   floor_window          an empty main window with a menu bar (floor A)
//   floor_window --clock  the same with one label showing the time of day, set by a precise
//                         1000 ms timer (floor B)
#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QTime>
#include <QTimer>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QMainWindow window;
    window.menuBar()->addMenu(QStringLiteral("User"))->addAction(QStringLiteral("Beginner"));
    window.menuBar()->addMenu(QStringLiteral("Help"))->addAction(QStringLiteral("About"));
    window.resize(589, 529);
    QTimer timer;
    if (QCoreApplication::arguments().contains(QStringLiteral("--clock"))) {
        auto* label = new QLabel(&window);
        window.setCentralWidget(label);
        timer.setInterval(1000);
        timer.setTimerType(Qt::PreciseTimer);
        QObject::connect(&timer, &QTimer::timeout, label, [label] {
            label->setText(QTime::currentTime().toString(QStringLiteral("h:mm:ss")));
        });
        timer.start();
    }
    window.show();
    return application.exec();
}
