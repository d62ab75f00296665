/*
 * Connects to the X server, notes which key codes are spare, and turns characters and keysyms into
 * fake key events. Text goes from Type through CharacterKeysym to Press, which looks up the key
 * code and calls Bind when there is none. Bind draws on the list of spare codes that the
 * constructor fills once and nothing refills. BindCharacters does the same binding ahead of any
 * press.
 */
#include "x_keyboard.h"

#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

#include <cstdio>
#include <cstdlib>

namespace x_keys {

namespace {

constexpr KeySym kVendorKeysyms = 0x1008FF00UL & 0xFFFF0000UL;

} // namespace

// Works on one UTF-16 unit: 'A' stays 0x41, while U+0416 becomes 0x01000416. A newline is outside
// both ranges and gives 0x0100000A, not kReturn.
Keysym CharacterKeysym(QChar character) {
    const unsigned code = character.unicode();
    return (code >= 0x20 && code <= 0x7E) || (code >= 0xA0 && code <= 0xFF) ? code
                                                                            : 0x01000000UL | code;
}

struct XKeyboard::Server {
    Display *display = nullptr;
    int minCode = 0;
    int maxCode = 0;
    int perCode = 0;
    std::vector<KeyCode> free; // key codes a test may take for keysyms of its own
};

XKeyboard::XKeyboard() : server_(std::make_unique<Server>()) {
    Server &x = *server_;
    x.display = XOpenDisplay(nullptr);
    int event = 0;
    int error = 0;
    int major = 0;
    int minor = 0;
    if (x.display == nullptr || !XTestQueryExtension(x.display, &event, &error, &major, &minor)) {
        std::fprintf(stderr, "no X display with the XTest extension\n");
        std::abort();
    }
    XDisplayKeycodes(x.display, &x.minCode, &x.maxCode);
    KeySym *map = XGetKeyboardMapping(x.display, static_cast<KeyCode>(x.minCode),
                                      x.maxCode - x.minCode + 1, &x.perCode);
    for (int code = x.minCode; code <= x.maxCode; ++code) {
        // A key with nothing on it, or only the vendor's keys a test never presses (the
        // media and launch keys, XF86*), is free.
        bool spare = true;
        for (int column = 0; column < x.perCode; ++column) {
            // The map is one flat array with perCode entries for each code, starting at minCode:
            // with minCode 8 and perCode 7, column 2 of code 10 is entry 16.
            const KeySym keysym = map[(code - x.minCode) * x.perCode + column];
            spare = spare && (keysym == NoSymbol || (keysym & 0xFFFF0000UL) == kVendorKeysyms);
        }
        if (spare) {
            x.free.push_back(static_cast<KeyCode>(code));
        }
    }
    XFree(map);
}

// The server is the test's own: what was bound stays bound.
XKeyboard::~XKeyboard() { XCloseDisplay(server_->display); }

void XKeyboard::Bind(const std::vector<Keysym> &keysyms) {
    Server &x = *server_;
    for (const Keysym keysym : keysyms) {
        if (XKeysymToKeycode(x.display, keysym) != 0) {
            continue;
        }
        // Each binding uses up a code for the life of this object, so a long run of new characters
        // can end here.
        if (x.free.empty()) {
            std::fprintf(stderr, "no free key code for keysym 0x%lx\n", keysym);
            std::abort();
        }
        const KeyCode code = x.free.back();
        x.free.pop_back();
        // With the keysym on every level, Press finds it at level 0 and leaves Shift alone.
        std::vector<KeySym> levels(static_cast<std::size_t>(x.perCode), keysym);
        XChangeKeyboardMapping(x.display, code, x.perCode, levels.data(), 1);
    }
    XSync(x.display, False);
}

void XKeyboard::BindCharacters(const QString &text) {
    std::vector<Keysym> keysyms;
    for (const QChar character : text) {
        keysyms.push_back(CharacterKeysym(character));
    }
    Bind(keysyms);
}

void XKeyboard::Press(Keysym keysym) {
    Server &x = *server_;
    KeyCode code = XKeysymToKeycode(x.display, keysym);
    if (code == 0) {
        Bind({keysym});
        code = XKeysymToKeycode(x.display, keysym);
    }
    // Level 0 is what the key gives without Shift: for 'A' it holds 'a', 0x61 against 0x41, so
    // Shift is held.
    const bool shifted = XkbKeycodeToKeysym(x.display, code, 0, 0) != keysym;
    const KeyCode shift = XKeysymToKeycode(x.display, XK_Shift_L);
    if (shifted) {
        XTestFakeKeyEvent(x.display, shift, True, CurrentTime);
    }
    XTestFakeKeyEvent(x.display, code, True, CurrentTime);
    XTestFakeKeyEvent(x.display, code, False, CurrentTime);
    if (shifted) {
        XTestFakeKeyEvent(x.display, shift, False, CurrentTime);
    }
    // Waits until the server has handled the events, not until the program has reacted to them.
    XSync(x.display, False);
}

void XKeyboard::Type(const QString &text) {
    for (const QChar character : text) {
        Press(CharacterKeysym(character));
    }
}

} // namespace x_keys
