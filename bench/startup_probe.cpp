// Starts a program on the current X server and times its window's arrival on screen, from
// just before the process is created:
//
//   startup_probe [--title <title>] [--after kill|close:<ms>|wait:<s>] [--within <s>]
//                 -- <program> [args…]
//
// Prints one line, "map_ms=… paint_ms=… cpu_ms=… maxrss_kb=… exit=…":
// - map_ms: the top-level window with exactly that title (_NET_WM_NAME or WM_NAME) is mapped;
// - paint_ms: the first drawing into that window's area after it was mapped, reported by the
//   DAMAGE extension on the root window. Windows of this toolkit are created with no
//   background, so mapping one draws nothing and the first damage is the program's own paint;
// - cpu_ms: the program's processor time, user and system, over its whole run (when it is
//   ended at once, up to its window painted), less disturbed than the times above by other
//   work on the machine;
// - maxrss_kb: the program's peak resident set size, from wait4().
// Both times are taken when the X events reach this process, which blocks on the connection:
// their resolution is the event delivery latency, well under a millisecond on a local server.
// The window is looked for among the root window's children, so the server must run without
// a window manager, as xvfb-run's does.
//
// Once the window is painted: `kill` (the default) ends the program at once; `close:<ms>`
// waits that long and then asks the window to close, as its close box does; `wait:<s>` lets the
// program end by itself within that many seconds. Without --title the program just runs to
// its end. The exit status is nonzero when the window never came (within 30 s, or the time
// --within gives, for a program run under a slow instrument) or the program did not end.
#include "support/x_window.h"

#include <X11/Xlib.h>
#include <X11/extensions/Xdamage.h>

#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>

extern char **environ;

namespace {

constexpr double kWindowTimeoutSeconds = 30.0;
constexpr double kEndTimeoutSeconds = 30.0;

double Now() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

struct Options {
    std::optional<std::string> title;
    enum class After { Kill, Close, Wait } after = After::Kill;
    double afterValue = 0; // milliseconds for Close, seconds for Wait
    double windowSeconds = kWindowTimeoutSeconds;
    char **command = nullptr;
};

std::optional<Options> ParseOptions(int argc, char **argv) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        if (argument == "--" && i + 1 < argc) {
            options.command = argv + i + 1;
            return options;
        }
        if (argument == "--title" && i + 1 < argc) {
            options.title = argv[++i];
        } else if (argument == "--within" && i + 1 < argc) {
            options.windowSeconds = std::atof(argv[++i]);
        } else if (argument == "--after" && i + 1 < argc) {
            const std::string after = argv[++i];
            if (after == "kill") {
                options.after = Options::After::Kill;
            } else if (after.rfind("close:", 0) == 0) {
                options.after = Options::After::Close;
                options.afterValue = std::atof(after.c_str() + 6);
            } else if (after.rfind("wait:", 0) == 0) {
                options.after = Options::After::Wait;
                options.afterValue = std::atof(after.c_str() + 5);
            } else {
                return std::nullopt;
            }
        } else {
            return std::nullopt;
        }
    }
    return std::nullopt;
}

// Waits up to `milliseconds` for the next X event; false when none came.
bool NextEvent(Display *display, XEvent &event, double milliseconds) {
    const double deadline = Now() + milliseconds;
    while (XPending(display) == 0) {
        const double left = deadline - Now();
        if (left <= 0) {
            return false;
        }
        pollfd connection{ConnectionNumber(display), POLLIN, 0};
        poll(&connection, 1, static_cast<int>(left) + 1);
    }
    XNextEvent(display, &event);
    return true;
}

struct Arrival {
    double mapped = -1;
    double painted = -1;
    Window window = 0;
};

// Follows the root window's events until the titled window is mapped and first painted.
Arrival AwaitWindow(Display *display, int damageEvent, const std::string &title, double start,
                    double seconds) {
    const Window root = DefaultRootWindow(display);
    Arrival arrival;
    XRectangle area{};
    XEvent event;
    const double deadline = start + seconds * 1e3;
    while (arrival.painted < 0 && NextEvent(display, event, deadline - Now())) {
        if (event.type == MapNotify && arrival.window == 0 &&
            x11::WindowTitle(display, event.xmap.window) == title) {
            arrival.mapped = Now() - start;
            arrival.window = event.xmap.window;
            XWindowAttributes attributes{};
            XGetWindowAttributes(display, arrival.window, &attributes);
            Window child = 0;
            int x = 0;
            int y = 0;
            XTranslateCoordinates(display, arrival.window, root, 0, 0, &x, &y, &child);
            area = {static_cast<short>(x), static_cast<short>(y),
                    static_cast<unsigned short>(attributes.width),
                    static_cast<unsigned short>(attributes.height)};
        } else if (event.type == damageEvent + XDamageNotify && arrival.window != 0) {
            const auto &damage = reinterpret_cast<const XDamageNotifyEvent &>(event);
            const XRectangle &drawn = damage.area;
            if (drawn.x < area.x + area.width && area.x < drawn.x + drawn.width &&
                drawn.y < area.y + area.height && area.y < drawn.y + drawn.height) {
                arrival.painted = Now() - start;
            }
        }
    }
    return arrival;
}

// Waits for the program to end, up to `seconds`; its wait status, or nothing.
std::optional<int> AwaitEnd(pid_t pid, double seconds, rusage &usage) {
    const double deadline = Now() + seconds * 1e3;
    int status = 0;
    while (true) {
        const pid_t ended = wait4(pid, &status, WNOHANG, &usage);
        if (ended == pid) {
            return status;
        }
        if (Now() >= deadline) {
            return std::nullopt;
        }
        const timespec pause{0, 2'000'000};
        nanosleep(&pause, nullptr);
    }
}

} // namespace

int main(int argc, char **argv) {
    const std::optional<Options> options = ParseOptions(argc, argv);
    if (!options) {
        std::fprintf(stderr, "usage: startup_probe [--title <title>] "
                             "[--after kill|close:<ms>|wait:<s>] [--within <s>] "
                             "-- <program> [args...]\n");
        return 2;
    }
    Display *display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fprintf(stderr, "startup_probe: no X display\n");
        return 2;
    }
    XSetErrorHandler(x11::IgnoreXError);
    int damageEvent = 0;
    int damageError = 0;
    if (!XDamageQueryExtension(display, &damageEvent, &damageError)) {
        std::fprintf(stderr, "startup_probe: the X server has no DAMAGE extension\n");
        return 2;
    }
    const Window root = DefaultRootWindow(display);
    XSelectInput(display, root, SubstructureNotifyMask);
    const Damage damage = XDamageCreate(display, root, XDamageReportRawRectangles);
    XSync(display, False);

    const double start = Now();
    pid_t pid = 0;
    if (posix_spawn(&pid, options->command[0], nullptr, nullptr, options->command, environ) != 0) {
        std::fprintf(stderr, "startup_probe: cannot start %s\n", options->command[0]);
        return 2;
    }

    Arrival arrival;
    bool ok = true;
    double endSeconds = kEndTimeoutSeconds;
    if (options->title) {
        arrival = AwaitWindow(display, damageEvent, *options->title, start, options->windowSeconds);
        ok = arrival.painted >= 0;
        if (!ok) {
            kill(pid, SIGKILL);
        } else if (options->after == Options::After::Kill) {
            kill(pid, SIGTERM);
        } else if (options->after == Options::After::Close) {
            const timespec pause{static_cast<time_t>(options->afterValue / 1e3),
                                 static_cast<long>(std::fmod(options->afterValue, 1e3) * 1e6)};
            nanosleep(&pause, nullptr);
            x11::AskToClose(display, arrival.window);
        } else {
            endSeconds = options->afterValue;
        }
    }
    XDamageDestroy(display, damage);
    XCloseDisplay(display);

    rusage usage{};
    std::optional<int> status = AwaitEnd(pid, endSeconds, usage);
    if (!status) {
        kill(pid, SIGKILL);
        status = AwaitEnd(pid, kEndTimeoutSeconds, usage);
        ok = false;
        std::fprintf(stderr, "startup_probe: %s did not end\n", options->command[0]);
    }
    const bool killedByUs = options->title && options->after == Options::After::Kill &&
                            WIFSIGNALED(*status) && WTERMSIG(*status) == SIGTERM;
    if (!killedByUs && !(WIFEXITED(*status) && WEXITSTATUS(*status) == 0)) {
        ok = false;
    }
    const auto milliseconds = [](const timeval &time) {
        return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_usec) / 1e3;
    };
    std::printf("map_ms=%.1f paint_ms=%.1f cpu_ms=%.1f maxrss_kb=%ld exit=%d\n", arrival.mapped,
                arrival.painted, milliseconds(usage.ru_utime) + milliseconds(usage.ru_stime),
                usage.ru_maxrss,
                WIFEXITED(*status) ? WEXITSTATUS(*status) : 128 + WTERMSIG(*status));
    return ok ? 0 : 1;
}
