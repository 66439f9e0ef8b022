// SPDX-FileCopyrightText: 2026 Zelvan developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What the benchmark runner asks of the X server, which a shell cannot wait for.
//
//   xwatch launch PROGRAM [ARG...]
//     Starts PROGRAM and waits for the X server to map its first top-level window, then prints
//     "pid PID", "window ID", "map_ms MS" (from exec to MapNotify) and "peak_rss_kb KB" (the
//     process's peak resident memory at that moment), and leaves the program running.
//   xwatch ticks WINDOW SECONDS
//     Watches the window's caption for SECONDS and prints, from the times it changed,
//     "changes N", "p99_deviation_ms MS" (of the intervals from 1000 ms) and "drift_ms MS"
//     (of the last change from the first plus whole seconds).
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include <X11/Xlib.h>
#include <X11/Xatom.h>
#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;

double msSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// The next event, or false when none came within `timeoutMs`.
bool nextEvent(Display* display, XEvent& event, int timeoutMs)
{
    if (XPending(display) == 0) {
        pollfd fd{ConnectionNumber(display), POLLIN, 0};
        if (poll(&fd, 1, timeoutMs) <= 0)
            return false;
    }
    XNextEvent(display, &event);
    return true;
}

long peakRssKb(pid_t pid)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmHWM:", 0) == 0)
            return std::strtol(line.c_str() + 6, nullptr, 10);
    return -1;
}

int launch(Display* display, char** argv)
{
    const Window root = DefaultRootWindow(display);
    XSelectInput(display, root, SubstructureNotifyMask);
    XSync(display, False);
    const Clock::time_point start = Clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        // What the program says is not ours to print: the runner reads our output to its end.
        const int null = open("/dev/null", O_WRONLY);
        dup2(null, STDOUT_FILENO);
        execvp(argv[0], argv);
        std::perror(argv[0]);
        _exit(127);
    }
    XEvent event;
    while (nextEvent(display, event, 30000)) {
        if (event.type != MapNotify || event.xmap.event != root || event.xmap.override_redirect)
            continue;
        const double ms = msSince(start);
        std::printf("pid %d\nwindow %lu\nmap_ms %.1f\npeak_rss_kb %ld\n", pid, event.xmap.window,
                    ms, peakRssKb(pid));
        return 0;
    }
    std::fprintf(stderr, "xwatch: no window was mapped\n");
    return 1;
}

int ticks(Display* display, Window window, double seconds)
{
    XSelectInput(display, window, PropertyChangeMask);
    const Atom name = XInternAtom(display, "_NET_WM_NAME", False);
    XSync(display, False);
    std::vector<double> changes;
    const Clock::time_point start = Clock::now();
    XEvent event;
    while (msSince(start) < seconds * 1000) {
        const int left = static_cast<int>(seconds * 1000 - msSince(start)) + 1;
        if (!nextEvent(display, event, left))
            continue;
        if (event.type == PropertyNotify && event.xproperty.atom == name &&
            event.xproperty.state == PropertyNewValue)
            changes.push_back(msSince(start));
    }
    std::vector<double> deviations;
    for (std::size_t i = 1; i < changes.size(); ++i)
        deviations.push_back(std::fabs(changes[i] - changes[i - 1] - 1000));
    std::sort(deviations.begin(), deviations.end());
    const double p99 = deviations.empty() ? 0 : deviations[(deviations.size() * 99 + 99) / 100 - 1];
    const double drift = changes.size() < 2 ? 0
                                            : changes.back() - changes.front() -
                                                  1000.0 * static_cast<double>(changes.size() - 1);
    std::printf("changes %zu\np99_deviation_ms %.1f\ndrift_ms %.1f\n", changes.size(), p99, drift);
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "xwatch: no X display\n");
        return 2;
    }
    if (argc >= 3 && std::strcmp(argv[1], "launch") == 0)
        return launch(display, argv + 2);
    if (argc == 4 && std::strcmp(argv[1], "ticks") == 0)
        return ticks(display, std::strtoul(argv[2], nullptr, 0), std::strtod(argv[3], nullptr));
    std::fprintf(stderr, "usage: xwatch launch PROGRAM [ARG...] | xwatch ticks WINDOW SECONDS\n");
    return 2;
}
