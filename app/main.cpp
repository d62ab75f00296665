#include "app/program.h"
#include "windows/Unit5.h"

#include <QApplication>

#ifndef _WIN32
#include <fontconfig/fontconfig.h>

#include <thread>
#endif

int main(int argc, char **argv) {
#ifdef _WIN32
    QApplication application(argc, argv);
#else
    // Starting the font system (reading fontconfig's configuration and its font caches) is the
    // largest part of bringing up the splash, and it needs nothing from the application object:
    // it runs on a second processor meanwhile. Qt's own FcInit, when the splash first measures
    // its font, then finds it done. Windows keeps its fonts in the system, ready.
    std::thread fonts([] { FcInit(); });
    QApplication application(argc, argv);
    fonts.join();
#endif
    return app::RunProgram(application, windows::kSplashInterval);
}
