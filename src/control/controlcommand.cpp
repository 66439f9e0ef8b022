// SPDX-FileCopyrightText: 2026 Zelvan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "control/controlcommand.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "control/controlclient.h"
#include "control/controlnames.h"

namespace {

using namespace std::chrono_literals;

// A command waits this long for the bus and the Zelvan; a plain start, which would otherwise
// open its window at once, only a moment.
constexpr auto CommandLimit = 5000ms;
constexpr auto StartLimit = 500ms;

// The statuses a command ends with, beyond 0 and the usage's 2.
constexpr int Failed = 1;
constexpr int NotRunning = 3;

constexpr std::string_view Commands[] = {"--begin", "--stop", "--toggle", "--pause", "--status"};

int refuse(const std::string& why)
{
    std::fprintf(stderr, "zelvan: %s\nSee zelvan --help.\n", why.c_str());
    return 2;
}

int said(const ControlReply& reply)
{
    switch (reply.kind) {
    case ControlReply::Kind::Answered:
        return 0;
    case ControlReply::Kind::NotRunning:
        std::fprintf(stderr, "zelvan: Zelvan is not running in this session.\n");
        return NotRunning;
    case ControlReply::Kind::NoBus:
        std::fprintf(stderr, "zelvan: no session bus to reach Zelvan on: %s\n",
                     reply.message.c_str());
        return Failed;
    case ControlReply::Kind::NoAnswer:
        std::fprintf(stderr, "zelvan: Zelvan did not answer.\n");
        return Failed;
    case ControlReply::Kind::Error:
        std::fprintf(stderr, "zelvan: %s\n", reply.message.c_str());
        return Failed;
    }
    return Failed;
}

// Whether a reply leaves the window to be started here: nothing answered, or the one that did
// is closing.
bool startsHere(const ControlReply& reply)
{
    using Kind = ControlReply::Kind;
    return reply.kind == Kind::NotRunning || reply.kind == Kind::NoBus ||
           (reply.kind == Kind::Error && reply.errorName == ControlErrorClosing);
}

int status()
{
    const ControlReply reply = callZelvan("GetAll", {}, CommandLimit);
    if (reply.kind == ControlReply::Kind::NotRunning || reply.kind == ControlReply::Kind::NoBus) {
        std::printf("not running\n");
        return std::fflush(stdout) == 0 ? NotRunning : Failed;
    }
    if (reply.kind != ControlReply::Kind::Answered)
        return said(reply);
    const auto value = [&reply](const char* name) {
        const auto found = reply.properties.find(name);
        return found == reply.properties.end() ? std::string() : found->second;
    };
    std::string line = value("State");
    if (line != StateStopped)
        line += " second=" + value("CycleSecond") + " rad=" + value("RadSeconds") +
                " elapsed=" + value("ElapsedSeconds");
    if (const std::string programme = value("Programme"); !programme.empty())
        line += " programme=" + programme;
    std::printf("%s\n", line.c_str());
    return std::fflush(stdout) == 0 ? 0 : Failed;
}

} // namespace

bool startsWindow(int argc, char* argv[])
{
    return std::none_of(argv + 1, argv + argc, [](const char* argument) {
        return std::find(std::begin(Commands), std::end(Commands), std::string_view(argument)) !=
               std::end(Commands);
    });
}

std::optional<int> answerRunningZelvan(int argc, char* argv[])
{
    std::string_view command;
    std::optional<std::string> programme;
    bool others = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument(argv[i]);
        if (std::find(std::begin(Commands), std::end(Commands), argument) != std::end(Commands)) {
            if (!command.empty() && command != argument)
                return refuse("choose one of --begin, --stop, --toggle, --pause and --status.");
            command = argument;
        } else if (argument == "--programme" && i + 1 < argc) {
            programme = argv[++i];
        } else if (argument.starts_with("--programme=")) {
            programme = std::string(argument.substr(std::string_view("--programme=").size()));
        } else {
            others = true;
        }
    }
    if (command.empty()) {
        // Anything but a programme is the window's to answer (--help, a toolkit's option, an
        // option it does not know), and starts it.
        if (others)
            return std::nullopt;
        const ControlReply reply = callZelvan("Show", {programme.value_or("")}, StartLimit);
        // One that does not answer in a moment is taken for none: the window opens here.
        if (startsHere(reply) || reply.kind == ControlReply::Kind::NoAnswer)
            return std::nullopt;
        if (reply.kind == ControlReply::Kind::Error && reply.errorName == ControlErrorNoProgramme)
            return refuse(reply.message);
        // The running one's window came forward, whatever it said of the programme.
        return said(reply);
    }
    const bool begins = command == "--begin" || command == "--toggle";
    if (!begins && (programme || others))
        return refuse(std::string(command) + " takes no other option.");
    if (command == "--status")
        return status();
    if (command == "--stop")
        return said(callZelvan("Stop", {}, CommandLimit));
    if (command == "--pause") {
        const ControlReply state = callZelvan("GetAll", {}, CommandLimit);
        if (state.kind != ControlReply::Kind::Answered)
            return said(state);
        const bool paused =
            state.properties.count("State") && state.properties.at("State") == StatePaused;
        return said(callZelvan(paused ? "GoOn" : "Pause", {}, CommandLimit));
    }
    // --begin and --toggle: where none runs, the window starts here and begins.
    const ControlReply state = callZelvan("GetAll", {}, CommandLimit);
    if (startsHere(state))
        return std::nullopt;
    if (state.kind != ControlReply::Kind::Answered)
        return said(state);
    const bool stopped =
        !state.properties.count("State") || state.properties.at("State") == StateStopped;
    if (command == "--toggle" && !stopped)
        return said(callZelvan("Stop", {}, CommandLimit));
    const ControlReply begun = callZelvan("Begin", {programme.value_or("")}, CommandLimit);
    if (begun.kind == ControlReply::Kind::Error && begun.errorName == ControlErrorNoProgramme)
        return refuse(begun.message);
    return said(begun);
}
