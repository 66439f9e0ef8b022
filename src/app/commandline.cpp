// SPDX-FileCopyrightText: 2026 Zelvan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/commandline.h"

#include <cstdio>
#include <string_view>

#include <QCommandLineParser>
#include <QCoreApplication>

#include "messages/messagebox.h"

namespace {

// The options the toolkit's application object reads for itself, those taking a value first.
constexpr const char* ToolkitValueOptions[] = {"platform",        "platformpluginpath",
                                               "platformtheme",   "plugin",
                                               "qwindowgeometry", "qwindowicon",
                                               "qwindowtitle",    "session",
                                               "display",         "geometry",
                                               "title",           "name",
                                               "visual",          "style",
                                               "stylesheet",      "qmljsdebugger"};
constexpr const char* ToolkitFlags[] = {"reverse", "widgetcount", "nograb",
                                        "dograb",  "sync",        "testability"};

// Writes an answer to standard output: 0 once it is all written, 1 when it could not be (a
// full disk, a closed pipe), which a script relying on the answer must learn.
int answer(const QString& text)
{
    const QByteArray bytes = text.toLocal8Bit();
    const bool written =
        std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stdout) == size_t(bytes.size()) &&
        std::fflush(stdout) == 0;
    if (written)
        return 0;
    std::fprintf(stderr, "%s: cannot write to standard output.\n", qPrintable(ApplicationTitle));
    return 1;
}

// Whether the window would have nothing to open on: no display, no compositor and no platform
// chosen, where the toolkit would end the program with a core dump.
bool withoutDisplay(int argc, char* argv[])
{
    for (const char* name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"})
        if (!qEnvironmentVariableIsEmpty(name))
            return false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument(argv[i]);
        if (argument == "-platform" || argument == "--platform" ||
            argument.starts_with("-platform=") || argument.starts_with("--platform="))
            return false;
    }
    return true;
}

CommandLine answerOptions(int argc, char* argv[])
{
    if (argc < 2)
        return {};
    // The parser's usage text takes the program's name and version from an application object;
    // this one needs no display, and is gone before the window's is made.
    QCoreApplication probe(argc, argv);
    QCoreApplication::setApplicationName(ApplicationTitle);
    QCoreApplication::setApplicationVersion(QStringLiteral(ZELVAN_VERSION));
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Paces a breathing exercise, one second at a time."));
    // The toolkit's own options are written with one dash.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    // Help without the toolkit's --help-all: the toolkit's options are let through for it, but
    // not described here.
    const QCommandLineOption help(
        {QStringLiteral("?"), QStringLiteral("h"), QStringLiteral("help")},
        QStringLiteral("Displays help on commandline options."));
    parser.addOption(help);
    const QCommandLineOption version = parser.addVersionOption();
    const QCommandLineOption programme(
        QStringLiteral("programme"),
        QStringLiteral("Starts with the programme <name> in force, as if chosen in the User "
                       "menu: its practice set, beginning where it begins."),
        QStringLiteral("name"));
    parser.addOption(programme);
    // Answered by the launcher where a Zelvan runs in the session; --begin and --toggle start
    // one where none does, and reach the window's command line only then.
    const QCommandLineOption begin(
        QStringLiteral("begin"),
        QStringLiteral("Begins an exercise in the Zelvan running in this session (with "
                       "--programme, of that programme), starting one where none runs."));
    const QCommandLineOption toggle(
        QStringLiteral("toggle"),
        QStringLiteral("Begins an exercise, or stops the one running, as F5 does; starts Zelvan "
                       "where none runs."));
    const QCommandLineOption stop(QStringLiteral("stop"),
                                  QStringLiteral("Stops the exercise running."));
    const QCommandLineOption pause(
        QStringLiteral("pause"),
        QStringLiteral("Pauses the exercise running, or goes on with the paused one."));
    const QCommandLineOption status(
        QStringLiteral("status"),
        QStringLiteral("Prints the state of the exercise: stopped, lead-in, running or paused, "
                       "with its second, RAD, time breathed and programme; \"not running\" (and "
                       "status 3) where no Zelvan runs."));
    const QCommandLineOption remind(
        QStringLiteral("remind"),
        QStringLiteral("Sends the daily reminder, as Setup, Reminder's timer does: a desktop "
                       "notification with a Begin action, only where no exercise has been "
                       "journalled today. Needs no display."));
    for (const QCommandLineOption& option : {begin, toggle, stop, pause, status, remind})
        parser.addOption(option);
    for (const char* name : ToolkitValueOptions) {
        QCommandLineOption option(QString::fromLatin1(name), QString(), QStringLiteral("value"));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
    for (const char* name : ToolkitFlags) {
        QCommandLineOption option(QString::fromLatin1(name));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
    const auto refuse = [&parser](const QString& why) {
        std::fprintf(stderr, "%s\n\n%s", qPrintable(why), qPrintable(parser.helpText()));
        return CommandLine{2, {}};
    };
    if (!parser.parse(QCoreApplication::arguments()))
        return refuse(parser.errorText());
    // The program opens no files.
    if (!parser.positionalArguments().isEmpty())
        return refuse(QStringLiteral("Unexpected argument '%1'.")
                          .arg(parser.positionalArguments().constFirst()));
    if (parser.isSet(help))
        return {answer(parser.helpText()), {}};
    // In the form GNU programs give it: the version, then the copyright and the licence.
    if (parser.isSet(version))
        return {answer(QStringLiteral("%1 %2\n"
                                      "Copyright (C) 2026 Zelvan developers\n"
                                      "License GPLv3+: GNU GPL version 3 or later "
                                      "<https://gnu.org/licenses/gpl.html>.\n"
                                      "This is free software: you are free to change and "
                                      "redistribute it.\n"
                                      "There is NO WARRANTY, to the extent permitted by law.\n")
                           .arg(ApplicationTitle, QStringLiteral(ZELVAN_VERSION))),
                {}};
    // An empty name names no programme: said, rather than the option passed over.
    if (parser.isSet(programme) && parser.value(programme).isEmpty())
        return refuse(QStringLiteral("The option '--programme' needs a programme's name."));
    return {std::nullopt, parser.value(programme), parser.isSet(begin) || parser.isSet(toggle),
            parser.isSet(remind)};
}

} // namespace

CommandLine answerCommandLine(int argc, char* argv[])
{
    const CommandLine answered = answerOptions(argc, argv);
    if (answered.answered || answered.remind || !withoutDisplay(argc, argv))
        return answered;
    std::fprintf(stderr,
                 "No display to open the window on (neither DISPLAY nor WAYLAND_DISPLAY is set): "
                 "start %s from a desktop session, or on a virtual screen: xvfb-run -a %s\n",
                 argc > 0 ? argv[0] : "zelvan", argc > 0 ? argv[0] : "zelvan");
    return {1, {}};
}
