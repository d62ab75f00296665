#include "app/decimal_separator.h"

#include <QCoreApplication>
#include <QEvent>

#include <clocale>

namespace app {

char SeparatorFromRadix(std::string_view radix) { return radix.size() == 1 ? radix.front() : '.'; }

RegionalNumberFormat::RegionalNumberFormat(QCoreApplication &application) : QObject(&application) {
    std::setlocale(LC_NUMERIC, "C");
    Read();
    application.installEventFilter(this);
    ForwardRegionalSettingsChanges(application);
}

void RegionalNumberFormat::Read() { format_.decimalSeparator = RegionalDecimalSeparator(); }

bool RegionalNumberFormat::eventFilter(QObject *watched, QEvent *event) {
    // Qt hands the change to the application object and then to every widget; one reading is
    // enough.
    if (event->type() == QEvent::LocaleChange && watched == QCoreApplication::instance()) {
        Read();
    }
    return QObject::eventFilter(watched, event);
}

} // namespace app
