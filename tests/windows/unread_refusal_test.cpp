// Why a paste that found nothing it could read is refused, with no window: the words of each
// refusal are written out here alone.
#include "windows/grid/unread_refusal.h"

#include <QtTest>

Q_DECLARE_METATYPE(clipboard::TableFault)

class UnreadRefusalTest : public QObject {
    Q_OBJECT

  private slots:
    void unreadRefusals_data();
    void unreadRefusals();
};

// A clipboard that gave nothing to paste: a flavour too long to read, told with its size and the
// limit in megabytes (a tenth rounded up, so that a size past the limit never reads as it), or a
// table that was offered with no text beside it and could not be read, told by its fault.
void UnreadRefusalTest::unreadRefusals_data() {
    using clipboard::TableFault;
    QTest::addColumn<TableFault>("fault");
    QTest::addColumn<qulonglong>("bytes");
    QTest::addColumn<QString>("message");

    constexpr qulonglong kMegabyte = 1 << 20;
    const QString tooLong = QStringLiteral(
        "Вставляемые данные занимают %1\u00A0МБ, а таблица программы принимает не больше "
        "1\u00A0МБ.");
    QTest::newRow("a byte past the limit")
        << TableFault::TooManyBytes << kMegabyte + 1 << tooLong.arg("1,1");
    QTest::newRow("three and a half megabytes")
        << TableFault::TooManyBytes << kMegabyte * 7 / 2 << tooLong.arg("3,5");
    QTest::newRow("300 megabytes")
        << TableFault::TooManyBytes << kMegabyte * 300 << tooLong.arg("300");
    QTest::newRow("more cells than any table")
        << TableFault::TooManyCells << qulonglong{0}
        << QStringLiteral(
               "Вставляемая таблица больше 65\u00A0536\u00A0ячеек: столько не вмещает ни "
               "одна таблица программы.");
    QTest::newRow("an element of many attributes")
        << TableFault::ManyAttributes << qulonglong{0}
        << QStringLiteral("Вставляемая таблица не прочитана: у элемента её разметки больше "
                          "256\u00A0атрибутов, столько не пишет ни одна программа.");
    QTest::newRow("a document type in Gnumeric's form")
        << TableFault::DocumentType << qulonglong{0}
        << QStringLiteral("Вставляемая таблица Gnumeric не прочитана: в ней есть объявление "
                          "типа документа, а Gnumeric его не пишет.");
    QTest::newRow("a document the parser stopped reading")
        << TableFault::Cut << qulonglong{0}
        << QStringLiteral("Вставляемая таблица прочитана не до конца: её разметка вложена "
                          "слишком глубоко или оборвана. Неполная таблица не вставляется.");
    QTest::newRow("unreadable") << TableFault::Unreadable << qulonglong{0}
                                << QStringLiteral("Вставляемая таблица не прочитана: её данные "
                                                  "повреждены или записаны не так, как их пишет "
                                                  "электронная таблица.");
}

void UnreadRefusalTest::unreadRefusals() {
    QFETCH(clipboard::TableFault, fault);
    QFETCH(qulonglong, bytes);
    QFETCH(QString, message);
    QCOMPARE(windows::UnreadRefusal(fault, bytes), message);
}

QTEST_GUILESS_MAIN(UnreadRefusalTest)
#include "unread_refusal_test.moc"
