// The font system started ahead of the application object, where that shortens the start-up.
//
// On Linux, starting it (reading fontconfig's configuration and its font caches) is the largest
// part of bringing up the splash, and it needs nothing from the application object: it runs on
// a second processor meanwhile, and Qt's own start of it, when the splash first measures its
// font, then finds it done. Windows keeps its fonts in the system, ready: there is nothing to
// start. (font_warm_up_unix.cpp, font_warm_up_win.cpp)
#pragma once

#include <thread>

namespace app {

class FontWarmUp {
  public:
    FontWarmUp();
    FontWarmUp(const FontWarmUp &) = delete;
    FontWarmUp &operator=(const FontWarmUp &) = delete;

    ~FontWarmUp() { Wait(); }

    // Returns when the start has finished.
    void Wait() {
        if (start_.joinable()) {
            start_.join();
        }
    }

  private:
    std::thread start_;
};

} // namespace app
