#include "app/decimal_separator.h"

#include <QCoreApplication>
#include <QEvent>

#include <clocale>
#include <langinfo.h>
#include <locale.h>

namespace app {

char SeparatorFromRadix(std::string_view radix) { return radix.size() == 1 ? radix.front() : '.'; }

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

RegionalNumberFormat::RegionalNumberFormat(QCoreApplication &application) : QObject(&application) {
    std::setlocale(LC_NUMERIC, "C");
    Read();
    application.installEventFilter(this);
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
