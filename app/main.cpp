#include "app/font_warm_up.h"
#include "app/platform_choice.h"
#include "app/program.h"
#include "windows/Unit5.h"

#include <QApplication>

int main(int argc, char **argv) {
    // Before the font system's thread starts, which reads the environment too.
    app::PreferPlatform();
    app::FontWarmUp fonts;
    QApplication application(argc, argv);
    fonts.Wait();
    return app::RunProgram(application, windows::kSplashInterval);
}
