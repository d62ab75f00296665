// What the start-up smoke test and the start-up benchmark share of X11: the title of a
// top-level window, the request to close it that its close box sends, and an error handler
// for walking the window tree while windows come and go.
#pragma once

#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <string>

namespace x11 {

// The window's _NET_WM_NAME (UTF-8), or its WM_NAME when it has none.
inline std::string WindowTitle(Display *display, Window window) {
    const Atom netName = XInternAtom(display, "_NET_WM_NAME", False);
    const Atom utf8 = XInternAtom(display, "UTF8_STRING", False);
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char *data = nullptr;
    std::string title;
    if (XGetWindowProperty(display, window, netName, 0, 1024, False, utf8, &type, &format, &count,
                           &after, &data) == Success &&
        data != nullptr) {
        title.assign(reinterpret_cast<char *>(data), count);
        XFree(data);
        return title;
    }
    char *name = nullptr;
    if (XFetchName(display, window, &name) && name != nullptr) {
        title = name;
        XFree(name);
    }
    return title;
}

// Errors about windows that went away while being looked at are expected, not fatal as Xlib's
// own handler makes them: a window of the tree may close between XQueryTree and the next request
// about it.
inline int IgnoreXError(Display * /*display*/, XErrorEvent * /*error*/) { return 0; }

// Sends WM_DELETE_WINDOW, as a window manager does when the close box is pressed.
inline void AskToClose(Display *display, Window window) {
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(display, window, False, NoEventMask, &event);
    XFlush(display);
}

} // namespace x11
