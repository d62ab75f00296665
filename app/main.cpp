#include "app/program.h"
#include "windows/Unit5.h"

#include <QApplication>

int main(int argc, char **argv) {
    QApplication application(argc, argv);
    return app::RunProgram(application, windows::kSplashInterval);
}
