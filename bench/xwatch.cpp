// SPDX-FileCopyrightText: 2026 Zelvan developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What the benchmark runner asks of the X server, which a shell cannot wait for.
//
//   xwatch launch PROGRAM [ARG...]
//     Starts PROGRAM and waits for the X server to map its first top-level window, then prints
//     "pid PID", "window ID", "map_ms MS" (from exec to MapNotify), "peak_rss_kb KB" (the
//     process's peak resident memory at that moment) and "frame_ms MS" (from exec to the first
//     drawing the server received into the window, its first painted frame), and leaves the
//     program running.
//   xwatch history WINDOW
//     Opens User, History in the program's main window WINDOW with its keys (Alt+U, then H once
//     the menu is drawn), closes it with Escape and opens it again, and prints "open_ms MS" and
//     "reopen_ms MS", each from the key that chose History to the History window's first
//     painted frame.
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
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/Xdamage.h>
#include <X11/keysym.h>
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

// Tells of each drawing into a top-level window: a damage object on each, made as it is created,
// before its program can map it and draw.
class Drawings
{
public:
    explicit Drawings(Display* display) : m_display(display), m_root(DefaultRootWindow(display))
    {
        int error = 0;
        if (!XDamageQueryExtension(display, &m_eventBase, &error)) {
            std::fprintf(stderr, "xwatch: the X server has no DAMAGE extension\n");
            std::exit(2);
        }
        // A window may go before its damage object is made, or taken away with it.
        XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });
        XSelectInput(display, m_root, SubstructureNotifyMask);
        Window rootAgain = 0;
        Window parent = 0;
        Window* children = nullptr;
        unsigned count = 0;
        if (XQueryTree(display, m_root, &rootAgain, &parent, &children, &count)) {
            for (unsigned i = 0; i < count; ++i)
                watch(children[i]);
            XFree(children);
        }
        XSync(display, False);
    }

    // The window a drawing went into, where `event` tells of one; then none is told of it again
    // until forget().
    std::optional<Window> drawnInto(const XEvent& event)
    {
        if (event.type == CreateNotify && event.xcreatewindow.parent == m_root)
            watch(event.xcreatewindow.window);
        if (event.type != m_eventBase + XDamageNotify)
            return std::nullopt;
        return reinterpret_cast<const XDamageNotifyEvent&>(event).drawable;
    }

    // Drawings so far told of no more.
    void forget()
    {
        for (const auto& [window, damage] : m_damages)
            XDamageSubtract(m_display, damage, None, None);
        XSync(m_display, False);
    }

private:
    void watch(Window window)
    {
        m_damages[window] = XDamageCreate(m_display, window, XDamageReportNonEmpty);
    }

    Display* m_display;
    Window m_root;
    int m_eventBase = 0;
    std::map<Window, Damage> m_damages;
};

// Waits for the next top-level window to be mapped, one of `program`'s own or (for a menu) one
// that takes no part in the window manager's; then for its first drawing. Returns the window and
// the milliseconds from `start` to each, or nothing when either did not come within 30 s.
struct Shown
{
    Window window = 0;
    double mapMs = 0;
    double frameMs = 0;
};
std::optional<Shown> nextShown(Display* display, Drawings& drawings, Clock::time_point start,
                               bool overrideRedirect, const std::function<void()>& onMap = {})
{
    const Window root = DefaultRootWindow(display);
    Shown shown;
    XEvent event;
    while (nextEvent(display, event, 30000)) {
        if (const std::optional<Window> drawn = drawings.drawnInto(event)) {
            if (shown.window != 0 && *drawn == shown.window) {
                shown.frameMs = msSince(start);
                return shown;
            }
            continue;
        }
        if (shown.window != 0 || event.type != MapNotify || event.xmap.event != root ||
            bool(event.xmap.override_redirect) != overrideRedirect)
            continue;
        shown.window = event.xmap.window;
        shown.mapMs = msSince(start);
        if (onMap)
            onMap();
    }
    return std::nullopt;
}

int launch(Display* display, char** argv)
{
    Drawings drawings(display);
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
    long rssKb = -1;
    const std::optional<Shown> shown =
        nextShown(display, drawings, start, false, [&] { rssKb = peakRssKb(pid); });
    if (!shown) {
        std::fprintf(stderr, "xwatch: no window was mapped and drawn\n");
        return 1;
    }
    std::printf("pid %d\nwindow %lu\nmap_ms %.1f\npeak_rss_kb %ld\nframe_ms %.1f\n", pid,
                shown->window, shown->mapMs, rssKb, shown->frameMs);
    return 0;
}

void pressKey(Display* display, KeySym key, bool down)
{
    XTestFakeKeyEvent(display, XKeysymToKeycode(display, key), down, CurrentTime);
}

void typeKey(Display* display, KeySym key)
{
    pressKey(display, key, true);
    pressKey(display, key, false);
    XFlush(display);
}

// Opens User, History in `window` and returns the milliseconds from the key that chose it to its
// first frame, and the History window; nothing when the menu or History did not come.
std::optional<Shown> openHistory(Display* display, Drawings& drawings, Window window)
{
    XSetInputFocus(display, window, RevertToParent, CurrentTime);
    pressKey(display, XK_Alt_L, true);
    typeKey(display, XK_u);
    pressKey(display, XK_Alt_L, false);
    XFlush(display);
    if (!nextShown(display, drawings, Clock::now(), true)) {
        std::fprintf(stderr, "xwatch: Alt+U opened no menu\n");
        return std::nullopt;
    }
    const Clock::time_point chosen = Clock::now();
    typeKey(display, XK_h);
    const std::optional<Shown> history = nextShown(display, drawings, chosen, false);
    if (!history)
        std::fprintf(stderr, "xwatch: H in the User menu opened no window\n");
    return history;
}

// Closes `window` with Escape, and waits for it to be gone from the screen.
bool closeWithEscape(Display* display, Window window)
{
    XSetInputFocus(display, window, RevertToParent, CurrentTime);
    typeKey(display, XK_Escape);
    XEvent event;
    while (nextEvent(display, event, 30000))
        if ((event.type == UnmapNotify && event.xunmap.window == window) ||
            (event.type == DestroyNotify && event.xdestroywindow.window == window))
            return true;
    std::fprintf(stderr, "xwatch: Escape did not close History\n");
    return false;
}

int history(Display* display, Window window)
{
    Drawings drawings(display);
    const std::optional<Shown> first = openHistory(display, drawings, window);
    if (!first || !closeWithEscape(display, first->window))
        return 1;
    drawings.forget();
    const std::optional<Shown> again = openHistory(display, drawings, window);
    if (!again)
        return 1;
    std::printf("open_ms %.1f\nreopen_ms %.1f\n", first->frameMs, again->frameMs);
    return closeWithEscape(display, again->window) ? 0 : 1;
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
    if (argc == 3 && std::strcmp(argv[1], "history") == 0)
        return history(display, std::strtoul(argv[2], nullptr, 0));
    if (argc == 4 && std::strcmp(argv[1], "ticks") == 0)
        return ticks(display, std::strtoul(argv[2], nullptr, 0), std::strtod(argv[3], nullptr));
    std::fprintf(stderr, "usage: xwatch launch PROGRAM [ARG...] | xwatch history WINDOW |\n"
                         "       xwatch ticks WINDOW SECONDS\n");
    return 2;
}
