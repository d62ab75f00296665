// The decimal separator of the user's regional settings.
//
// The model's number texts use one process-wide separator. It is read from the system locale
// the way the C library chooses it (LC_ALL, then LC_NUMERIC, then LANG) without switching the
// process locale, so printf, strtod and Qt keep the "C" rules. A locale that cannot be loaded,
// or whose separator is not exactly one byte (such as the two-byte Arabic decimal separator in
// UTF-8), gives ".".
#pragma once

#include <QObject>

#include <string_view>

class QCoreApplication;

namespace app {

// The separator a locale's radix text gives: its only byte, or "." for any other length.
char SeparatorFromRadix(std::string_view radix);

// The separator of the locale the environment names now.
char RegionalDecimalSeparator();

// Reads the regional separator into the model.
void ReadDecimalSeparator();

// Sets the separator up for the running application: reads it, and reads it again on every
// locale change through a watcher owned by the application. On this platform the application
// object loads the user's locale into the C library for every category; the numeric category
// is put back to "C" here, so printf and strtod keep the point whatever the settings say.
void WatchDecimalSeparator(QCoreApplication &application);

// Reads the separator again whenever the application is told that the regional settings
// changed (QEvent::LocaleChange). Install it on the application object.
class DecimalSeparatorWatcher : public QObject {
    Q_OBJECT

  public:
    using QObject::QObject;

  protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};

} // namespace app
