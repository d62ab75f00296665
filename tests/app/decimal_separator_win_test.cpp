// The decimal separator taken from the user's regional settings on Windows, the user's own
// choice included, and read again when Windows announces that the settings changed. The test
// sets the choice as the regional settings dialog does (SetLocaleInfoW) and puts the user's
// separator back at the end.
#include "app/decimal_separator.h"
#include "model/number_text.h"

#include <QApplication>
#include <QTest>
#include <QWidget>

#include <string>
#include <windows.h>

namespace {

std::wstring UserSeparator() {
    wchar_t radix[8] = {};
    GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, LOCALE_SDECIMAL, radix, 8);
    return radix;
}

bool ChooseSeparator(const std::wstring &separator) {
    return SetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, separator.c_str()) != 0;
}

// What Windows sends every top-level window after a change: WM_SETTINGCHANGE naming the part
// of the settings that changed.
void AnnounceChange(const QWidget &window, const wchar_t *what) {
    SendMessageW(reinterpret_cast<HWND>(window.winId()), WM_SETTINGCHANGE, 0,
                 reinterpret_cast<LPARAM>(what));
    QCoreApplication::processEvents();
}

} // namespace

class DecimalSeparatorWinTest : public QObject {
    Q_OBJECT

  private:
    std::wstring saved_;

  private slots:

    void initTestCase() { saved_ = UserSeparator(); }

    void cleanupTestCase() { ChooseSeparator(saved_); }

    void separatorFromRegionalSettings_data() {
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<char>("separator");
        QTest::newRow("comma") << QStringLiteral(",") << ',';
        QTest::newRow("point") << QStringLiteral(".") << '.';
        QTest::newRow("apostrophe") << QStringLiteral("'") << '\'';
        QTest::newRow("two characters") << QStringLiteral(",,") << '.';
        // The Arabic decimal separator takes two bytes in UTF-8.
        QTest::newRow("Arabic decimal separator") << QStringLiteral("\u066B") << '.';
    }

    void separatorFromRegionalSettings() {
        QFETCH(QString, chosen);
        QFETCH(char, separator);
        QVERIFY(ChooseSeparator(chosen.toStdWString()));
        QCOMPARE(app::RegionalDecimalSeparator(), separator);
    }

    // The program's format follows a change once Windows announces it, and only a change of
    // the regional settings.
    void watchReadsNowAndOnSettingChange() {
        QWidget window;
        window.winId();
        QVERIFY(ChooseSeparator(L","));
        const auto *format = new app::RegionalNumberFormat(*QCoreApplication::instance());
        QCOMPARE(format->Current().decimalSeparator, ',');

        QVERIFY(ChooseSeparator(L"."));
        AnnounceChange(window, L"Environment");
        QCOMPARE(format->Current().decimalSeparator, ',');
        AnnounceChange(window, L"intl");
        QCOMPARE(format->Current().decimalSeparator, '.');

        QVERIFY(ChooseSeparator(L","));
        AnnounceChange(window, L"intl");
        QCOMPARE(format->Current().decimalSeparator, ',');
    }
};

QTEST_MAIN(DecimalSeparatorWinTest)
#include "decimal_separator_win_test.moc"
