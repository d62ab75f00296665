/*
 * Drives the help window TForm4 through ShowHelp(), its read-only text control RichEdit1 and plain
 * QWidget calls. The text tests work on a form that is never shown. The others show it and wait
 * for the window system before they look at focus, scrolling or events, because exposure and
 * activation arrive later than the call that asks for them. Each test makes its own form and
 * destroys it at its end, so no window is carried over to a later test that counts or activates
 * windows.
 */
#include "windows/Unit4.h"

#include <QApplication>
#include <QClipboard>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScrollBar>
#include <QTextBlock>
#include <QtTest>

using windows::TForm4;

// QtTest calls the private slots in the order of declaration and feeds a slot from the one of the
// same name ending in _data, so such a pair has to be renamed together.
class HelpWindowTest : public QObject {
    Q_OBJECT

  private slots:
    void holdsTheHelpTextWithTwoEmptyLinesAtTheEnd();
    void everyRowOfATabAlignedBlockHasTheSameFields();
    void textCannotBeEdited_data();
    void textCannotBeEdited();
    void showingAgainRaisesTheOneWindowWithTheFocus();
    void closeBoxOnlyHidesAndKeepsTheScrollPosition();
    void openHelpBehindAnotherWindowIsMappedAnew();
};

void HelpWindowTest::holdsTheHelpTextWithTwoEmptyLinesAtTheEnd() {
    TForm4 form;
    const QTextDocument *document = form.RichEdit1->document();
    QVERIFY(document->blockCount() > 100);
    QCOMPARE(document->firstBlock().text(),
             QStringLiteral("Модель Леонтьева многоотраслевой экономики (балансовый анализ)"));
    // The end is checked by walking back from the last block: two empty blocks, then one with
    // text. A third empty line would fail the last check, a missing one the second.
    const QTextBlock last = document->lastBlock();
    QCOMPARE(last.text(), QString());
    QCOMPARE(last.previous().text(), QString());
    QVERIFY(!last.previous().previous().text().isEmpty());
    // The matrices are laid out in tab-separated columns between double bars.
    QVERIFY(document->toPlainText().contains(QStringLiteral("A =\t||\ta21\ta22\t…\ta2n\t||")));
    QCOMPARE(form.windowTitle(), QStringLiteral("Справка"));
    QVERIFY(form.RichEdit1->isReadOnly());
    QCOMPARE(form.RichEdit1->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
}

// The matrices and the example's table are blocks of consecutive lines of tab-separated
// fields: a row with a field more or less than the others would shift its columns.
void HelpWindowTest::everyRowOfATabAlignedBlockHasTheSameFields() {
    TForm4 form;
    const QStringList lines = form.RichEdit1->toPlainText().split(QLatin1Char('\n'));
    const QChar tab(QLatin1Char('\t'));
    // Counts the blocks found, so that a text without a single tab fails at the end instead of
    // passing with nothing compared.
    int blocks = 0;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        // Lets through only the first line of a block: one with a tab whose predecessor has none.
        // The first line of the text has no predecessor, hence the test of i before lines[i - 1].
        if (!lines[i].contains(tab) || (i > 0 && lines[i - 1].contains(tab))) {
            continue;
        }
        ++blocks;
        // A row has one field more than it has tabs: "A =\t||\ta21\ta22\t…\ta2n\t||" has 6 tabs
        // and so 7 fields. The block's first row sets the number for the rows below it.
        const qsizetype fields = lines[i].count(tab) + 1;
        for (qsizetype row = i + 1; row < lines.size() && lines[row].contains(tab); ++row) {
            QVERIFY2(lines[row].count(tab) + 1 == fields,
                     qPrintable(QStringLiteral("«%1» has %2 fields, «%3» above it %4")
                                    .arg(lines[row])
                                    .arg(lines[row].count(tab) + 1)
                                    .arg(lines[i])
                                    .arg(fields)));
        }
    }
    QVERIFY(blocks > 0);
}

// Keys that would change an editable text by typing, deleting, breaking a line or using the
// clipboard. The column types have to be the ones QFETCH names in the test, which is why the key
// is stored as int and cast back there.
void HelpWindowTest::textCannotBeEdited_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<QString>("text");
    QTest::newRow("letter") << int(Qt::Key_A) << Qt::KeyboardModifiers() << QStringLiteral("a");
    // The key code tells nothing here; the letter reaches the control only as the text of the
    // event.
    QTest::newRow("cyrillic letter")
        << int(Qt::Key_unknown) << Qt::KeyboardModifiers() << QStringLiteral("ж");
    QTest::newRow("backspace") << int(Qt::Key_Backspace) << Qt::KeyboardModifiers() << QString();
    QTest::newRow("delete") << int(Qt::Key_Delete) << Qt::KeyboardModifiers() << QString();
    QTest::newRow("enter") << int(Qt::Key_Return) << Qt::KeyboardModifiers() << QString();
    QTest::newRow("cut") << int(Qt::Key_X) << Qt::KeyboardModifiers(Qt::ControlModifier)
                         << QString();
    QTest::newRow("paste") << int(Qt::Key_V) << Qt::KeyboardModifiers(Qt::ControlModifier)
                           << QString();
}

void HelpWindowTest::textCannotBeEdited() {
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(QString, text);
    TForm4 form;
    form.ShowHelp();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    const QString before = form.RichEdit1->toPlainText();
    // Gives the paste row something to insert; with an empty clipboard the text would stay the
    // same even in an editable control.
    QApplication::clipboard()->setText(QStringLiteral("вставка"));
    // With everything selected, backspace, delete and cut have something to remove. With the
    // cursor at the start of the text and no selection, backspace would change nothing in any
    // case.
    form.RichEdit1->selectAll();
    // sendKeyEvent takes the text of the event as an argument, which the Cyrillic row needs.
    QTest::sendKeyEvent(QTest::Click, form.RichEdit1, Qt::Key(key), text, modifiers);
    QCOMPARE(form.RichEdit1->toPlainText(), before);
}

void HelpWindowTest::showingAgainRaisesTheOneWindowWithTheFocus() {
    TForm4 form;
    QWidget other;
    form.ShowHelp();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    QCOMPARE(QApplication::focusWidget(), form.RichEdit1);

    // Another window has to be really active first, or the second ShowHelp() would find the form
    // in front and prove nothing.
    other.show();
    other.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&other));
    form.ShowHelp();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    QCOMPARE(QApplication::focusWidget(), form.RichEdit1);

    // topLevelWidgets() lists hidden windows too, so a second TForm4 made but not shown would also
    // be counted.
    int helpWindows = 0;
    for (QWidget *window : QApplication::topLevelWidgets()) {
        helpWindows += qobject_cast<TForm4 *>(window) != nullptr ? 1 : 0;
    }
    QCOMPARE(helpWindows, 1);
}

void HelpWindowTest::closeBoxOnlyHidesAndKeepsTheScrollPosition() {
    // QPointer turns null when its object is destroyed, which is how the test can tell a hidden
    // form from a deleted one.
    QPointer<TForm4> form = new TForm4;
    form->ShowHelp();
    QVERIFY(QTest::qWaitForWindowExposed(form));
    QScrollBar *bar = form->RichEdit1->verticalScrollBar();
    QVERIFY(bar->maximum() > 0);
    const int position = bar->maximum() / 2;
    bar->setValue(position);

    QVERIFY(form->close());
    // A form deleted on closing would go through deleteLater(), which waits for the event loop.
    // Delivering those events now makes such a deletion happen before the pointer is checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!form.isNull());
    QVERIFY(!form->isVisible());

    // The same form is shown again, so bar still points to its scroll bar.
    form->ShowHelp();
    QVERIFY(QTest::qWaitForWindowExposed(form));
    QCOMPARE(bar->value(), position);
    delete form;
}

// A window system that refuses to raise a window on request puts a window it maps in front: the
// open help window behind another is hidden and shown again, where it was, its scroll position
// kept; in front already, it is left as it is.
void HelpWindowTest::openHelpBehindAnotherWindowIsMappedAnew() {
    TForm4 form;
    QWidget other;
    form.ShowHelp();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    QScrollBar *bar = form.RichEdit1->verticalScrollBar();
    bar->setValue(bar->maximum() / 3);
    // The position is read back from the bar, so the later comparison is with the value it really
    // took.
    const int position = bar->value();
    const QPoint place = form.pos();

    // Counts the Hide events of the form; returning false lets each event go on to the form, so
    // watching does not change what happens.
    struct Mappings : QObject {
        int hidden = 0;

        bool eventFilter(QObject *, QEvent *event) override {
            hidden += event->type() == QEvent::Hide ? 1 : 0;
            return false;
        }
    } mappings;

    form.installEventFilter(&mappings);
    // The form is active, so this call must not hide it; the count of 0 also makes the later 1
    // belong to the second call alone.
    form.ShowHelp();
    QCOMPARE(mappings.hidden, 0);

    other.show();
    other.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&other));
    form.ShowHelp();
    QCOMPARE(mappings.hidden, 1);
    QVERIFY(form.isVisible());
    // Focus is compared only after activation, since focusWidget() is null while no window of the
    // application is active.
    QVERIFY(QTest::qWaitForWindowActive(&form));
    QCOMPARE(QApplication::focusWidget(), form.RichEdit1);
    QCOMPARE(bar->value(), position);
    QCOMPARE(form.pos(), place);
}

QTEST_MAIN(HelpWindowTest)
#include "help_window_test.moc"
