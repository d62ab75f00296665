#include "app/program.h"

#include "app/decimal_separator.h"
#include "app/error_reports.h"
#include "app/window_flow.h"
#include "identity/identity.h"
#include "windows/Unit5.h"
#include "windows/accessibility/line_edit_accessible.h"
#include "windows/app_icon.h"
#include "windows/qt_text.h"
#include "windows/window_frame.h"

#include <QApplication>
#include <QTimer>

#include <memory>

namespace app {

int RunProgram(QApplication &application, std::chrono::milliseconds splashTime,
               CountPrompt prompt) {
    const auto *format = new RegionalNumberFormat(application);
    // The title names the program's task-bar entry; it is not set as the display name, which
    // Qt would append to every window's own caption.
    application.setApplicationName(windows::ToQString(windows::kApplicationTitle));
    // Every window takes the application's icon; none sets its own.
    application.setWindowIcon(windows::AppIcon());
    // Lets the desktop match the windows to the installed menu entry and its icon.
    application.setDesktopFileName(QString::fromLatin1(identity::kApplicationId));
    // Only the names dialog ends the program: the help window may be the last one closed.
    application.setQuitOnLastWindowClosed(false);
    // Before any line edit is built: one built while a reader listens gets its interface at
    // once.
    windows::InstallLineEditAccessible();
    windows::KeepKeyboardOnModalBoxes();

    auto splash = std::make_unique<windows::TForm5>(splashTime);
    splash->show();
    splash->repaint();
    while (!splash->TimeIsUp()) {
        application.processEvents(QEventLoop::WaitForMoreEvents);
    }

    WindowFlow flow([format] { return format->Current(); }, std::move(prompt));
    QObject::connect(&flow, &WindowFlow::finished, &application, &QCoreApplication::quit,
                     Qt::QueuedConnection);
    flow.CreateWindows();
    splash.reset();
    return application.exec();
}

} // namespace app
