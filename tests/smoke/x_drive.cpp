// Drives the program's top-level windows on an X server, for the start-up smoke test.
//
//   x_drive wait <title> <seconds>   waits until a window with exactly that title is viewable
//   x_drive shown <title>            succeeds when such a window is viewable now
//   x_drive close <title>            asks that window to close, as its close box does
//
// Titles are matched on _NET_WM_NAME (UTF-8), falling back on WM_NAME.
#include "support/x_window.h"

#include <X11/Xlib.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>
#include <thread>

namespace {

// The viewable window with that title, searched through the whole tree.
Window FindShown(Display *display, Window window, const std::string &title) {
    XWindowAttributes attributes;
    if (XGetWindowAttributes(display, window, &attributes) && attributes.map_state == IsViewable &&
        x11::WindowTitle(display, window) == title) {
        return window;
    }
    Window root = 0;
    Window parent = 0;
    Window *children = nullptr;
    unsigned int count = 0;
    Window found = 0;
    if (XQueryTree(display, window, &root, &parent, &children, &count)) {
        for (unsigned int i = 0; i < count && found == 0; ++i) {
            found = FindShown(display, children[i], title);
        }
        if (children != nullptr) {
            XFree(children);
        }
    }
    return found;
}

} // namespace

int main(int argc, char **argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: x_drive wait|shown|close <title> [seconds]\n");
        return 2;
    }
    Display *display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fprintf(stderr, "x_drive: no X display\n");
        return 2;
    }
    XSetErrorHandler(x11::IgnoreXError);
    const std::string command = argv[1];
    const std::string title = argv[2];
    const Window root = DefaultRootWindow(display);
    int status = 1;
    if (command == "wait") {
        const double seconds = argc > 3 ? std::atof(argv[3]) : 10.0;
        const auto deadline = std::chrono::steady_clock::now() +
                              std::chrono::milliseconds(static_cast<long>(seconds * 1000));
        while (status != 0 && std::chrono::steady_clock::now() < deadline) {
            if (FindShown(display, root, title) != 0) {
                status = 0;
            } else {
                std::this_thread::sleep_for(std::chrono::milliseconds(50));
            }
        }
    } else if (command == "shown") {
        status = FindShown(display, root, title) != 0 ? 0 : 1;
    } else if (command == "close") {
        const Window window = FindShown(display, root, title);
        if (window != 0) {
            x11::AskToClose(display, window);
            status = 0;
        }
    } else {
        status = 2;
    }
    if (status != 0) {
        std::fprintf(stderr, "x_drive %s '%s': failed\n", command.c_str(), title.c_str());
    }
    XCloseDisplay(display);
    return status;
}
