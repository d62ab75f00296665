// The regional settings on Windows: those of the user's account, the user's own choices
// included.
#include "app/decimal_separator.h"

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QEvent>

#include <cwchar>
#include <iterator>
#include <windows.h>

namespace app {

char RegionalDecimalSeparator() {
    // Up to three characters, the terminating null included in the counts.
    wchar_t radix[8] = {};
    if (GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, LOCALE_SDECIMAL, radix,
                        static_cast<int>(std::size(radix))) == 0) {
        return '.';
    }
    char utf8[32] = {};
    const int size = WideCharToMultiByte(CP_UTF8, 0, radix, -1, utf8, static_cast<int>(sizeof utf8),
                                         nullptr, nullptr);
    if (size <= 0) {
        return '.';
    }
    return SeparatorFromRadix(std::string_view(utf8, static_cast<std::size_t>(size - 1)));
}

namespace {

// Windows tells every top-level window that the regional settings changed with WM_SETTINGCHANGE
// naming "intl"; Qt's windows platform passes it on to no one. Each notice becomes the locale
// change event the application gets on the other platforms. A child of the application, it
// lives as long as the application does, and leaves the event dispatcher when it goes.
class RegionalSettingsNotice final : public QObject, public QAbstractNativeEventFilter {
  public:
    explicit RegionalSettingsNotice(QCoreApplication &application) : QObject(&application) {
        application.installNativeEventFilter(this);
    }

    bool nativeEventFilter(const QByteArray &type, void *message, qintptr *) override {
        const MSG *const msg = static_cast<const MSG *>(message);
        if (type == "windows_generic_MSG" && msg->message == WM_SETTINGCHANGE && msg->lParam != 0 &&
            std::wcscmp(reinterpret_cast<const wchar_t *>(msg->lParam), L"intl") == 0) {
            QCoreApplication::postEvent(QCoreApplication::instance(),
                                        new QEvent(QEvent::LocaleChange));
        }
        return false;
    }
};

} // namespace

void ForwardRegionalSettingsChanges(QCoreApplication &application) {
    new RegionalSettingsNotice(application);
}

} // namespace app
