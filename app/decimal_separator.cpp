#include "app/decimal_separator.h"

#include <QCoreApplication>
#include <QEvent>

#include <clocale>

#ifdef _WIN32
#include <cwchar>
#include <iterator>
#include <windows.h>
#else
#include <langinfo.h>
#include <locale.h>
#endif

namespace app {

char SeparatorFromRadix(std::string_view radix) { return radix.size() == 1 ? radix.front() : '.'; }

#ifdef _WIN32

char RegionalDecimalSeparator() {
    // Up to three characters, the terminating null included in the counts.
    wchar_t radix[8] = {};
    if (GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, LOCALE_SDECIMAL, radix,
                        static_cast<int>(std::size(radix))) == 0)
        return '.';
    char utf8[32] = {};
    const int size = WideCharToMultiByte(CP_UTF8, 0, radix, -1, utf8, static_cast<int>(sizeof utf8),
                                         nullptr, nullptr);
    if (size <= 0)
        return '.';
    return SeparatorFromRadix(std::string_view(utf8, static_cast<std::size_t>(size - 1)));
}

namespace {

// Windows tells every top-level window that the regional settings changed with WM_SETTINGCHANGE
// naming "intl"; Qt's windows platform passes it on to no one. Each notice becomes the locale
// change event the application gets on the other platforms.
class RegionalSettingsNotice final : public QAbstractNativeEventFilter {
  public:
    bool nativeEventFilter(const QByteArray &type, void *message, qintptr *) override {
        const MSG *const msg = static_cast<const MSG *>(message);
        if (type == "windows_generic_MSG" && msg->message == WM_SETTINGCHANGE && msg->lParam != 0 &&
            std::wcscmp(reinterpret_cast<const wchar_t *>(msg->lParam), L"intl") == 0)
            QCoreApplication::postEvent(QCoreApplication::instance(),
                                        new QEvent(QEvent::LocaleChange));
        return false;
    }
};

} // namespace

#else

char RegionalDecimalSeparator() {
    // A locale object of its own: newlocale resolves "" from the environment as setlocale
    // would, but the process and thread locales stay as they are.
    const locale_t numeric = newlocale(LC_NUMERIC_MASK, "", locale_t{});
    if (numeric == locale_t{})
        return '.';
    const char *radix = nl_langinfo_l(RADIXCHAR, numeric);
    const char separator = SeparatorFromRadix(radix != nullptr ? radix : "");
    freelocale(numeric);
    return separator;
}

#endif

RegionalNumberFormat::RegionalNumberFormat(QCoreApplication &application) : QObject(&application) {
    std::setlocale(LC_NUMERIC, "C");
    Read();
    application.installEventFilter(this);
#ifdef _WIN32
    settingsNotice_ = std::make_unique<RegionalSettingsNotice>();
    application.installNativeEventFilter(settingsNotice_.get());
#endif
}

void RegionalNumberFormat::Read() { format_.decimalSeparator = RegionalDecimalSeparator(); }

bool RegionalNumberFormat::eventFilter(QObject *watched, QEvent *event) {
    // Qt hands the change to the application object and then to every widget; one reading is
    // enough.
    if (event->type() == QEvent::LocaleChange && watched == QCoreApplication::instance())
        Read();
    return QObject::eventFilter(watched, event);
}

} // namespace app
