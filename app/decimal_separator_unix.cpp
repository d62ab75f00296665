// The regional settings on Linux: the locale the environment names.
#include "app/decimal_separator.h"

#include <langinfo.h>
#include <locale.h>

namespace app {

char RegionalDecimalSeparator() {
    // A locale object of its own: newlocale resolves "" from the environment as setlocale
    // would, but the process and thread locales stay as they are.
    const locale_t numeric = newlocale(LC_NUMERIC_MASK, "", locale_t{});
    if (numeric == locale_t{}) {
        return '.';
    }
    const char *radix = nl_langinfo_l(RADIXCHAR, numeric);
    const char separator = SeparatorFromRadix(radix != nullptr ? radix : "");
    freelocale(numeric);
    return separator;
}

// Qt sends QEvent::LocaleChange itself.
void ForwardRegionalSettingsChanges(QCoreApplication &) {}

} // namespace app
