// SPDX-FileCopyrightText: 2026 Zelvan developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The window floors the program is measured against, built in the same tree with the same
// toolkit.
//   floor_window                              an empty main window with a menu bar (floor A)
//   floor_window --clock                      the same with one label showing the time of day,
//                                             set by a precise 1000 ms timer (floor B)
//   floor_window --clock --caption            the caption shows it too, as the program's does
//                                             (floor B')
//   floor_window --clock --caption --tray     and an icon in the desktop's panel whose picture, one
//                                             22-pixel square of a colour, and tooltip, the time
//                                             of day, change each second (floor D)
//   floor_window_cue --clock --caption --cue WAV
//                                             and the cue played each second, as the program's
//                                             player plays it (floor C'); built apart, so that
//                                             the floors without sound do not load SDL at start,
//                                             as the program does not
//   floor_window_strap --clock --caption --strap ADDRESS
//                                             and the heart rate's measurements taken from the
//                                             strap at ADDRESS (floor E); built apart, so that
//                                             the others do not load Qt's Bluetooth
#include <memory>

#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QPixmap>
#include <QSystemTrayIcon>
#include <QTime>
#include <QTimer>

#ifdef FLOOR_STRAP
#include "floorstrap.h"
#else
struct FloorStrap
{
    explicit FloorStrap(const QString&) {}
};
#endif

#ifdef FLOOR_CUE
#define SDL_MAIN_HANDLED
#include "floorcue.h"
#else
// Never made: the floors without sound have no player.
struct FloorCue
{
    explicit FloorCue(const char*) {}
    bool ready() const { return false; }
    void play() {}
};
#endif

int main(int argc, char* argv[])
{
#ifdef FLOOR_CUE
    SDL_SetMainReady();
#endif
    QApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    QMainWindow window;
    window.menuBar()->addMenu(QStringLiteral("User"))->addAction(QStringLiteral("Beginner"));
    window.menuBar()->addMenu(QStringLiteral("Help"))->addAction(QStringLiteral("About"));
    window.resize(589, 529);
    std::unique_ptr<FloorCue> cue;
    const qsizetype cueAt = arguments.indexOf(QStringLiteral("--cue"));
    if (cueAt > 0 && cueAt + 1 < arguments.size()) {
        cue = std::make_unique<FloorCue>(arguments[cueAt + 1].toLocal8Bit().constData());
        if (!cue->ready())
            return 1;
    }
    std::unique_ptr<FloorStrap> strap;
    const qsizetype strapAt = arguments.indexOf(QStringLiteral("--strap"));
    if (strapAt > 0 && strapAt + 1 < arguments.size())
        strap = std::make_unique<FloorStrap>(arguments[strapAt + 1]);
    const bool caption = arguments.contains(QStringLiteral("--caption"));
    std::unique_ptr<QSystemTrayIcon> tray;
    const auto showInTray = [&tray](const QTime& time) {
        QPixmap picture(22, 22);
        picture.fill(time.second() % 2 ? Qt::yellow : Qt::darkGreen);
        tray->setIcon(QIcon(picture));
        tray->setToolTip(time.toString(QStringLiteral("h:mm:ss")));
    };
    if (arguments.contains(QStringLiteral("--tray"))) {
        tray = std::make_unique<QSystemTrayIcon>();
        showInTray(QTime::currentTime());
        tray->show();
    }
    QTimer timer;
    if (arguments.contains(QStringLiteral("--clock"))) {
        auto* label = new QLabel(&window);
        window.setCentralWidget(label);
        timer.setInterval(1000);
        timer.setTimerType(Qt::PreciseTimer);
        QObject::connect(&timer, &QTimer::timeout, label,
                         [&window, label, caption, &cue, &tray, &showInTray] {
                             const QTime time = QTime::currentTime();
                             const QString now = time.toString(QStringLiteral("h:mm:ss"));
                             label->setText(now);
                             if (caption)
                                 window.setWindowTitle(now);
                             if (tray)
                                 showInTray(time);
                             if (cue)
                                 cue->play();
                         });
        timer.start();
    }
    window.show();
    return application.exec();
}
