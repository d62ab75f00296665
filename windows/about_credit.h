// The About box's credit, which the splash picture shows too (tools/pictures/draw_splash): the
// makers after "Автор: ", then the version and the licence, one per line. Header-only, so that
// the program that draws the picture, which the windows library is built from, reads it here.
#pragma once

#include "identity/identity.h"
#include "windows/qt_text.h"

#include <QString>

namespace windows {

inline constexpr char kAuthorPrefix[] = "Автор: ";
// The program has no web page; the second line says what it is instead, its version (the
// release's) and licence.
inline constexpr char kVersionAndLicence[] =
    "Версия " LEONTIEF_VERSION ", лицензия GNU GPL версии 3 или новее";

// The makers as the credit names them after "Автор: ": the vendor (packaging/identity.cmake),
// a team and not a person's name, so with its first letter in lower case.
inline QString AuthorCredit() {
    QString credit = ToQString(identity::kVendor);
    if (!credit.isEmpty()) {
        credit[0] = credit[0].toLower();
    }
    return credit;
}

// "Автор: " and the credit, then the version and the licence, one per line.
inline QString AboutAdditionalText() {
    return ToQString(kAuthorPrefix) + AuthorCredit() + QLatin1Char('\n') +
           ToQString(kVersionAndLicence);
}

} // namespace windows
