// The number format of the user's regional settings: its decimal separator.
//
// On Linux the separator is read from the system locale the way the C library chooses it
// (LC_ALL, then LC_NUMERIC, then LANG) without switching the process locale, so printf, strtod
// and Qt keep the "C" rules. On Windows it is the one the user's regional settings give
// (GetLocaleInfoEx, the user's own choice included). A locale that cannot be loaded, or whose
// separator is not exactly one byte in UTF-8 (such as the Arabic decimal separator), gives ".".
// The program holds the format here and passes it to every conversion; the model keeps none.
#pragma once

#include "model/number_text.h"

#include <QObject>

#include <string_view>

class QCoreApplication;

namespace app {

// The separator a locale's radix text gives: its only byte, or "." for any other length.
char SeparatorFromRadix(std::string_view radix);

// The separator of the user's regional settings now: on Linux those of the locale the
// environment names, on Windows those of the user's account. (decimal_separator_unix.cpp,
// decimal_separator_win.cpp)
char RegionalDecimalSeparator();

// Makes sure the application is told of every change of the regional settings as
// QEvent::LocaleChange. Qt does so on Linux; on Windows the system's notice of it is turned
// into that event, for as long as the application lives. (per platform, as above)
void ForwardRegionalSettingsChanges(QCoreApplication &application);

// The format of the running application: read when it is made, and read again whenever the
// application is told that the regional settings changed (QEvent::LocaleChange).
// On Linux the application object loads the user's locale into the C library for every
// category; the numeric category is put back to "C" here, so printf and strtod keep the point
// whatever the settings say.
class RegionalNumberFormat : public QObject {
    Q_OBJECT

  public:
    explicit RegionalNumberFormat(QCoreApplication &application);

    model::NumberFormat Current() const { return format_; }

  protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

  private:
    void Read();

    model::NumberFormat format_;
};

} // namespace app
