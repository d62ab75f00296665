#include "app/program.h"
#include "windows/Unit5.h"

#include <fontconfig/fontconfig.h>

#include <QApplication>

#include <thread>

int main(int argc, char **argv) {
    // Starting the font system (reading fontconfig's configuration and its font caches) is the
    // largest part of bringing up the splash, and it needs nothing from the application object:
    // it runs on a second processor meanwhile. Qt's own FcInit, when the splash first measures
    // its font, then finds it done.
    std::thread fonts([] { FcInit(); });
    QApplication application(argc, argv);
    fonts.join();
    return app::RunProgram(application, windows::kSplashInterval);
}
