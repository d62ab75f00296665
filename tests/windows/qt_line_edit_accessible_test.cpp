// What Qt's own accessible interface of a line edit answers to the text-attribute query, with
// the program's interface (windows/accessibility/line_edit_accessible) not installed: an empty
// run at the offset asked, which makes Orca drop the last character at the caret. The program's
// copy of Qt's interface exists for that answer alone; once this test fails, the Qt the program
// is built with answers with the whole run itself, and the copy can go.
#include <QAccessible>
#include <QLineEdit>
#include <QtTest>

class QtLineEditAccessibleTest : public QObject {
    Q_OBJECT

  private slots:
    void answersAnEmptyRunAtTheOffset();
};

void QtLineEditAccessibleTest::answersAnEmptyRunAtTheOffset() {
    QLineEdit edit(QStringLiteral("0,1"));
    QAccessibleTextInterface *text = QAccessible::queryAccessibleInterface(&edit)->textInterface();
    QVERIFY(text != nullptr);
    for (int offset = 0; offset <= edit.text().size(); ++offset) {
        int start = -1;
        int end = -1;
        QCOMPARE(text->attributes(offset, &start, &end), QString());
        QCOMPARE(start, offset);
        QCOMPARE(end, offset);
    }
}

QTEST_MAIN(QtLineEditAccessibleTest)
#include "qt_line_edit_accessible_test.moc"
