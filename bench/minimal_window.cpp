// The reference for the start-up benchmark: the least a Qt Widgets program does to put one
// window on screen. The window has the splash window's size, so both paint the same area.
//
//   minimal_window [--text]
//
// With --text the window also shows one line in the default font, for a second reference that
// pays, as every program showing text does, for the font system's start.
#include <QApplication>
#include <QLabel>
#include <QWidget>

#include <cstring>

int main(int argc, char **argv) {
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("minimal"));
    window.resize(598, 351);
    if (argc > 1 && std::strcmp(argv[1], "--text") == 0) {
        auto *line = new QLabel(QStringLiteral("Модель Леонтьева"), &window);
        line->move(8, 8);
    }
    window.show();
    return application.exec();
}
