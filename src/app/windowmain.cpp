// SPDX-FileCopyrightText: 2026 Zelvan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <functional>
#include <future>
#include <optional>
#include <utility>

#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QPixmap>
#include <QTimer>
#include <QWindow>

#include "about/programpicture.h"
#include "app/application.h"
#include "app/commandline.h"
#include "app/displayopening.h"
#include "app/facesbeside.h"
#include "app/listeners.h"
#include "app/modulefiles.h"
#include "app/windowmodule.h"
#include "desktop/closesignals.h"
#include "desktop/configfolder.h"
#include "desktop/sessionbus.h"
#include "journal/historyloader.h"
#include "programmes/programmeshelf.h"
#include "reminder/remind.h"
#include "sound/lazycueplayer.h"
#include "widgets/tagbutton.h"
#include "window/timer.h"

namespace {

// Sets a toolkit setting through its environment variable, unless the user has set it.
void preset(const char* name, const char* value)
{
    if (!qEnvironmentVariableIsSet(name))
        qputenv(name, value);
}

// The portable program keeps its settings beside itself; the installed one cannot write there,
// and keeps them in the user's own folder.
QString settingsFolder(bool inConfigHome)
{
    return inConfigHome ? QDir(userConfigFolder()).filePath(QStringLiteral("zelvan"))
                        : QCoreApplication::applicationDirPath();
}

// Calls `call` once `window`, shown, has painted its first frame: a window paints as an expose
// comes, and a call posted then comes after it.
void afterFirstFrame(QWidget& window, std::function<void()> call)
{
    class FirstFrame : public QObject
    {
    public:
        FirstFrame(std::function<void()> call, QObject* parent)
            : QObject(parent), m_call(std::move(call))
        {}
        bool eventFilter(QObject*, QEvent* event) override
        {
            if (event->type() == QEvent::Expose && m_call) {
                QTimer::singleShot(0, std::exchange(m_call, {}));
                deleteLater();
            }
            return false;
        }

    private:
        std::function<void()> m_call;
    };
    window.windowHandle()->installEventFilter(
        new FirstFrame(std::move(call), window.windowHandle()));
}

} // namespace

ZELVAN_MODULE_ENTRY int zelvanModuleInterface()
{
    return ModuleInterface;
}

ZELVAN_MODULE_ENTRY int zelvanWindowMain(int argc, char* argv[], bool settingsInConfigHome)
{
    // A write past a file-size limit fails with EFBIG and is reported as any failed write is,
    // rather than ending the program with the settings unwritten.
    std::signal(SIGXFSZ, SIG_IGN);
    const CommandLine commandLine = answerCommandLine(argc, argv);
    if (commandLine.answered)
        return *commandLine.answered;
    if (commandLine.remind) {
        QCoreApplication application(argc, argv);
        return remind(settingsFolder(settingsInConfigHome),
                      QCoreApplication::applicationFilePath());
    }
    // A healthy bus says hello within a few milliseconds, long before the window is made; one
    // that has not by then is taken for none.
    const auto started = std::chrono::steady_clock::now();
    SessionBusCheck sessionBus;
    // The window scales itself to the screen's resolution once, at creation, and keeps the map's
    // own pixel constants unscaled; the toolkit's scaling would enlarge everything again.
    preset("QT_ENABLE_HIGHDPI_SCALING", "0");
    // A tick repaints at once, in the same wake-up, instead of 5 ms later in another.
    preset("QT_QPA_UPDATE_IDLE_TIME", "0");
    // The menu bar stays in the window, where the window's design has it: a desktop's global
    // menu bar would be looked for on the session bus, which may not answer at all.
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeMenuBar);
    const std::future<void> faces = readFacesBeside();
    std::optional<DisplayOpening> opening(std::in_place, argc > 0 ? argv[0] : "zelvan");
    TApplication application(argc, argv);
    opening.reset();
    // The program ends when its window closes, and only then: not when a box closes while the
    // window is hidden behind the panel icon, with nothing written.
    TApplication::setQuitOnLastWindowClosed(false);
    WindowServices services;
    // The executable's real folder, also when it is started through a link.
    services.programFolder = QCoreApplication::applicationDirPath();
    services.settingsFolder = settingsFolder(settingsInConfigHome);
    // The programmes are read beside the window's making, for the one it starts in.
    services.programmeShelf = std::async(std::launch::async, readProgrammeShelf,
                                         shippedProgrammesFolder(services.programFolder),
                                         userProgrammesFolder(services.settingsFolder))
                                  .share();
    // The window's picture is read beside the window's making. Its reading loads the toolkit's
    // image readers, which the first frame then finds loaded for the style's own pictures.
    std::future<QImage> picture = std::async(std::launch::async, programImage);
    sessionBus.settle(std::max(started + std::chrono::milliseconds(30),
                               std::chrono::steady_clock::now() + std::chrono::milliseconds(5)));
    // A programme asked for by name that is not there is said at once, before any window.
    if (!commandLine.programme.isEmpty()) {
        const ProgrammeShelf& shelf = services.programmeShelf.get();
        // Named in either language: a shipped one by its Russian name too.
        const Programme* named = shelf.named(commandLine.programme);
        if (!named) {
            // One a line, since a name may hold a comma.
            QString names;
            for (const Programme& programme : shelf.programmes)
                names += QStringLiteral("\n  ") + programme.name +
                         (programme.russianName.isEmpty()
                              ? QString()
                              : QStringLiteral(" (%1)").arg(programme.russianName));
            std::fprintf(stderr, "%s: no programme named '%s'. The programmes:%s\n",
                         qPrintable(ApplicationTitle), qPrintable(commandLine.programme),
                         qPrintable(names.isEmpty() ? QStringLiteral(" none.") : names));
            return 2;
        }
        services.programme = named->name;
    }
    LazyCuePlayer cuePlayer(QDir(services.programFolder).filePath(SoundModuleFile));
    services.cuePlayer = &cuePlayer;
    services.showHistory = [module = QDir(services.programFolder).filePath(HistoryModuleFile)](
                               const HistoryRequest& request, QWidget* parent) {
        ShowHistoryFromModule(module, request, parent);
    };
    services.connectListeners = connectListeners;
    TZelvanTimer window(services);
    // A logout, kill or Ctrl+C closes the window as Alt+F4 does: settings written, a running
    // exercise journalled, the screen-saver hold given back.
    CloseSignals closeSignals([&window] { return window.close(); });
    window.show();
    // Asked for from the command line where no Zelvan ran to take it.
    if (commandLine.begin)
        QTimer::singleShot(0, &window, [&window] {
            if (!window.running())
                window.StartButton->click();
        });
    // The first frame does not need the icon.
    afterFirstFrame(window,
                    [&picture] { TApplication::setWindowIcon(QPixmap::fromImage(picture.get())); });
    return application.exec();
}
