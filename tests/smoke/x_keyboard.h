// Key presses through the X server, as a keyboard makes them (the XTest extension): the server
// sends each to the window that has its input focus, and only through that window do they reach
// the program. A character the server's keyboard map has no key for (a Cyrillic letter on its
// default layout) is given a key code of its own first, as a keyboard with that layout has: one
// with nothing on it or only a vendor's media key. The X server is the test's own.
#pragma once

#include <QString>

#include <memory>
#include <vector>

namespace x_keys {

using Keysym = unsigned long;

// The X keysyms of the keys the tests press.
inline constexpr Keysym kBackSpace = 0xff08;
inline constexpr Keysym kTab = 0xff09;
inline constexpr Keysym kReturn = 0xff0d;
inline constexpr Keysym kEscape = 0xff1b;
inline constexpr Keysym kLeft = 0xff51;
inline constexpr Keysym kRight = 0xff53;
inline constexpr Keysym kDown = 0xff54;
inline constexpr Keysym kF9 = 0xffc6;
inline constexpr Keysym kF10 = 0xffc7;
inline constexpr Keysym kF20 = 0xffd1;

// The keysym of a character: Latin-1 ones are their own code, any other the Unicode keysym.
Keysym CharacterKeysym(QChar character);

class XKeyboard {
  public:
    // Connects to the X server of DISPLAY; aborts when it has no XTest extension.
    XKeyboard();
    ~XKeyboard();
    XKeyboard(const XKeyboard &) = delete;
    XKeyboard &operator=(const XKeyboard &) = delete;

    // Gives each keysym that has no key a free key code, on every level. The server tells the
    // program of the new map ahead of any key pressed after it.
    void Bind(const std::vector<Keysym> &keysyms);
    void BindCharacters(const QString &text);

    // A press and release of the key of `keysym`, with Shift held when it is on the shifted
    // level of its key.
    void Press(Keysym keysym);

    void Type(const QString &text);

  private:
    struct Server;
    std::unique_ptr<Server> server_;
};

} // namespace x_keys
