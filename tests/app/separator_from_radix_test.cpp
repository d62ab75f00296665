// The decimal separator made of the radix character a platform's locale reports, the same on
// Linux and on Windows; how each platform reads its locale is tested on that platform.
#include "app/decimal_separator.h"

#include <QTest>

#include <string_view>

class SeparatorFromRadixTest : public QObject {
    Q_OBJECT

  private slots:

    void separatorFromRadix_data() {
        QTest::addColumn<QByteArray>("radix");
        QTest::addColumn<char>("separator");
        QTest::newRow("point") << QByteArray(".") << '.';
        QTest::newRow("comma") << QByteArray(",") << ',';
        QTest::newRow("other single byte") << QByteArray("'") << '\'';
        QTest::newRow("empty") << QByteArray("") << '.';
        QTest::newRow("two bytes") << QByteArray("\xd9\xab") << '.';
        QTest::newRow("two ASCII characters") << QByteArray(",,") << '.';
    }

    void separatorFromRadix() {
        QFETCH(QByteArray, radix);
        QFETCH(char, separator);
        QCOMPARE(app::SeparatorFromRadix(
                     std::string_view(radix.constData(), static_cast<std::size_t>(radix.size()))),
                 separator);
    }
};

QTEST_GUILESS_MAIN(SeparatorFromRadixTest)
#include "separator_from_radix_test.moc"
