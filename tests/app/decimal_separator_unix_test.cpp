// The decimal separator taken from the locale the environment names, as the C library picks
// it: LC_ALL, then LC_NUMERIC, then LANG. Rows whose locales this machine lacks are skipped
// (the Makefile installs every locale through locales-all). The separator a radix character
// gives is tested on both platforms in separator_from_radix_test.
#include "app/decimal_separator.h"
#include "model/number_text.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTest>

#include <array>
#include <clocale>
#include <cstdio>
#include <locale.h>
#include <string>

namespace {

// SetEnvironment pairs its arguments with these names by index, and saved_ holds one slot for
// each, so the order here must match its parameters.
constexpr std::array<const char *, 3> kVariables = {"LC_ALL", "LC_NUMERIC", "LANG"};

// Tries to load the locale as a separate object, which leaves the process's own locale untouched.
// An empty or null name stands for a variable that names no locale, so there is nothing to
// install.
bool LocaleInstalled(const QByteArray &name) {
    if (name.isEmpty()) {
        return true;
    }
    const locale_t loaded = newlocale(LC_ALL_MASK, name.constData(), locale_t{});
    if (loaded == locale_t{}) {
        return false;
    }
    // The object was loaded only as a probe and has to be released by hand.
    freelocale(loaded);
    return true;
}

} // namespace

class DecimalSeparatorUnixTest : public QObject {
    Q_OBJECT

  private:
    // A null entry means the variable was not set, which differs from one set to an empty text;
    // cleanup() restores the two differently.
    QByteArray saved_[kVariables.size()];

    static void SetEnvironment(const QByteArray &all, const QByteArray &numeric,
                               const QByteArray &lang) {
        const QByteArray values[] = {all, numeric, lang};
        for (std::size_t i = 0; i < kVariables.size(); ++i) {
            // Null removes the variable, while an empty but non-null value is stored as an empty
            // text. The row with an empty LC_ALL depends on this difference.
            if (values[i].isNull()) {
                qunsetenv(kVariables[i]);
            } else {
                qputenv(kVariables[i], values[i]);
            }
        }
    }

  private slots:

    // Qt Test calls init() before and cleanup() after each data row, not just once per function,
    // so every row starts from the environment the program was launched with.
    void init() {
        for (std::size_t i = 0; i < kVariables.size(); ++i) {
            saved_[i] = qgetenv(kVariables[i]);
        }
    }

    void cleanup() {
        for (std::size_t i = 0; i < kVariables.size(); ++i) {
            if (saved_[i].isNull()) {
                qunsetenv(kVariables[i]);
            } else {
                qputenv(kVariables[i], saved_[i]);
            }
        }
    }

    void separatorFromEnvironment_data() {
        QTest::addColumn<QByteArray>("all");
        QTest::addColumn<QByteArray>("numeric");
        QTest::addColumn<QByteArray>("lang");
        QTest::addColumn<char>("separator");
        // A default-constructed QByteArray is null, so SetEnvironment removes the variable.
        const QByteArray unset;
        QTest::newRow("nothing set") << unset << unset << unset << '.';
        QTest::newRow("C") << unset << unset << QByteArray("C") << '.';
        QTest::newRow("C.UTF-8") << QByteArray("C.UTF-8") << unset << unset << '.';
        QTest::newRow("en_US") << unset << unset << QByteArray("en_US.UTF-8") << '.';
        QTest::newRow("ru_RU") << unset << unset << QByteArray("ru_RU.UTF-8") << ',';
        QTest::newRow("ru_RU, one-byte code page")
            << unset << unset << QByteArray("ru_RU.CP1251") << ',';
        QTest::newRow("de_DE in LC_ALL") << QByteArray("de_DE.UTF-8") << unset << unset << ',';
        QTest::newRow("LC_NUMERIC over LANG")
            << unset << QByteArray("ru_RU.UTF-8") << QByteArray("en_US.UTF-8") << ',';
        QTest::newRow("LC_ALL over LC_NUMERIC")
            << QByteArray("en_US.UTF-8") << QByteArray("ru_RU.UTF-8") << unset << '.';
        // LC_ALL is present but empty, so the choice falls to LC_NUMERIC and its comma.
        QTest::newRow("empty LC_ALL counts as unset")
            << QByteArray("") << QByteArray("ru_RU.UTF-8") << unset << ',';
        // The Arabic decimal separator takes two bytes in UTF-8.
        QTest::newRow("ps_AF, two-byte separator")
            << unset << unset << QByteArray("ps_AF.UTF-8") << '.';
        QTest::newRow("unknown locale") << unset << unset << QByteArray("xx_YY.UTF-8") << '.';
    }

    void separatorFromEnvironment() {
        QFETCH(QByteArray, all);
        QFETCH(QByteArray, numeric);
        QFETCH(QByteArray, lang);
        QFETCH(char, separator);
        for (const QByteArray &name : {all, numeric, lang}) {
            // The made-up name is exempt because its row tests the fallback to "." when a locale
            // cannot be loaded. Names that a stronger variable overrides must be installed too, or
            // the row is skipped.
            if (name != "xx_YY.UTF-8" && !LocaleInstalled(name)) {
                QSKIP(qPrintable("locale not installed: " + name));
            }
        }
        SetEnvironment(all, numeric, lang);
        // With a null locale setlocale only queries. The name is copied because a later setlocale
        // call may overwrite the returned string.
        const std::string before = std::setlocale(LC_NUMERIC, nullptr);

        QCOMPARE(app::RegionalDecimalSeparator(), separator);
        // The process keeps its own numeric rules.
        QCOMPARE(std::setlocale(LC_NUMERIC, nullptr), before);
    }

    // The application object loads the user's locale into the C library; setting the
    // separator up puts the numeric rules back to "C" and follows later locale changes.
    void watchReadsNowAndOnLocaleChange() {
        if (!LocaleInstalled("ru_RU.UTF-8")) {
            QSKIP("locale not installed: ru_RU.UTF-8");
        }
        // The empty braces make null values, so LC_ALL and LC_NUMERIC are removed and LANG alone
        // decides.
        SetEnvironment({}, {}, "ru_RU.UTF-8");
        // Puts the process on Russian numeric rules first; otherwise finding "C" below would not
        // show that anything had been put back.
        QVERIFY(std::setlocale(LC_NUMERIC, "") != nullptr);

        const auto *format = new app::RegionalNumberFormat(*QCoreApplication::instance());
        QCOMPARE(format->Current().decimalSeparator, ',');
        QCOMPARE(std::setlocale(LC_NUMERIC, nullptr), "C");
        char printed[8];
        // snprintf follows LC_NUMERIC, so under the Russian rules it would print "1,5".
        std::snprintf(printed, sizeof printed, "%.1f", 1.5);
        QCOMPARE(printed, "1.5");

        SetEnvironment({}, {}, "en_US.UTF-8");
        QEvent change(QEvent::LocaleChange);
        // sendEvent delivers the event before it returns, so the new separator can be read at once
        // without an event loop. It does not take ownership, which lets the same event on the
        // stack be sent again below.
        QCoreApplication::sendEvent(QCoreApplication::instance(), &change);
        QCOMPARE(format->Current().decimalSeparator, '.');

        // Going back to the comma shows that later changes are followed as well, not only the
        // first.
        SetEnvironment({}, {}, "ru_RU.UTF-8");
        QCoreApplication::sendEvent(QCoreApplication::instance(), &change);
        QCOMPARE(format->Current().decimalSeparator, ',');
    }
};

// The test needs an application object to receive events but no windows, so a QCoreApplication is
// enough and no display is required.
QTEST_GUILESS_MAIN(DecimalSeparatorUnixTest)
#include "decimal_separator_unix_test.moc"
