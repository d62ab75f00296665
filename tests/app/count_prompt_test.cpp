// The count prompt: its texts and their face, the initial answer standing selected, the length
// limit, and what each way of closing it answers.
#include "app/count_prompt.h"

#include <QApplication>
#include <QFontInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>

class CountPromptTest : public QObject {
    Q_OBJECT

  private slots:

    void texts() {
        app::CountPromptDialog prompt("2");
        QCOMPARE(prompt.windowTitle(), "Отрасли экономики");
        QCOMPARE(prompt.Prompt->text(), "Введите, пожалуйста, количество отраслей (2-5)");
        QVERIFY(prompt.Prompt->wordWrap());
        QCOMPARE(prompt.OkButton->text(), "OK");
        QCOMPARE(prompt.CancelButton->text(), "Cancel");
        QCOMPARE(prompt.findChildren<QPushButton *>().size(), 2);
        QVERIFY(prompt.OkButton->isDefault());
        QVERIFY(prompt.isModal());
        QCOMPARE(prompt.Answer->maxLength(), 255);
    }

    // The question keeps to one line, "(2-5)" beside the rest, whatever the font's average
    // letter width, and the answer line is as wide.
    void promptIsOneLine() {
        app::CountPromptDialog prompt("2");
        prompt.show();
        // Sizes are compared only once the window is on screen, when the layout has been applied.
        QVERIFY(QTest::qWaitForWindowExposed(&prompt));
        // Word wrap is on, so a label too narrow for the question would need a second line and be
        // taller than one font height.
        QCOMPARE(prompt.Prompt->height(), prompt.Prompt->fontMetrics().height());
        QCOMPARE(prompt.Answer->width(), prompt.Prompt->width());
    }

    // The question reads in a proportional face, as the platform's dialogs do, also where the
    // machine has no fonts beyond the program's dependencies: a narrow letter takes less room
    // than a wide one.
    void promptIsInAProportionalFace() {
        app::CountPromptDialog prompt("2");
        const QFontMetrics metrics(prompt.Prompt->font());
        QVERIFY2(metrics.horizontalAdvance(QLatin1Char('i')) <
                     metrics.horizontalAdvance(QLatin1Char('W')),
                 qPrintable(QFontInfo(prompt.Prompt->font()).family()));
    }

    void answerOpensSelectedAndTypingReplacesIt() {
        app::CountPromptDialog prompt("2");
        prompt.show();
        // Qt reports a focus widget only in an active window, so being exposed is not enough here.
        QVERIFY(QTest::qWaitForWindowActive(&prompt));
        QCOMPARE(QApplication::focusWidget(), prompt.Answer);
        QCOMPARE(prompt.Answer->selectedText(), "2");
        // The key goes to whichever widget has the focus. Had the initial "2" not been selected,
        // it would still stand beside the 3.
        QTest::keyClicks(QApplication::focusWidget(), "3");
        QCOMPARE(prompt.Answer->text(), "3");
    }

    void answerKeepsAtMost255Characters() {
        app::CountPromptDialog prompt("2");
        prompt.show();
        QVERIFY(QTest::qWaitForWindowActive(&prompt));
        // The first 7 replaces the selected "2", so the field fills with 255 sevens and the last
        // 45 keys are dropped.
        QTest::keyClicks(prompt.Answer, QString("7").repeated(300));
        QCOMPARE(prompt.Answer->text(), QString("7").repeated(255));
        // The field is full by now; selecting everything makes room for the insertion, which is
        // then cut to the limit.
        prompt.Answer->selectAll();
        prompt.Answer->insert(QString("Ж").repeated(300));
        QCOMPARE(prompt.Answer->text(), QString("Ж").repeated(255));
        // The limit counts characters and not bytes, so 255 Cyrillic letters come back as 510
        // bytes.
        QCOMPARE(prompt.answer().text.size(), 2u * 255); // two bytes each in UTF-8
    }

    void closing_data() {
        // The column names must match the variable names that closing() passes to QFETCH.
        QTest::addColumn<QString>("how");
        QTest::addColumn<bool>("confirmed");
        QTest::newRow("Enter") << "Enter" << true;
        QTest::newRow("OK") << "OK" << true;
        QTest::newRow("Cancel") << "Cancel" << false;
        QTest::newRow("Esc") << "Esc" << false;
        QTest::newRow("close box") << "close" << false;
    }

    void closing() {
        QFETCH(QString, how);
        QFETCH(bool, confirmed);
        app::CountPromptDialog prompt("2");
        prompt.show();
        QVERIFY(QTest::qWaitForWindowActive(&prompt));
        // This text is no integer, so the test also shows that the dialog closes with OK without
        // judging the answer.
        QTest::keyClicks(prompt.Answer, "-4x");
        if (how == "Enter") {
            QTest::keyClick(prompt.Answer, Qt::Key_Return);
        } else if (how == "Esc") {
            QTest::keyClick(prompt.Answer, Qt::Key_Escape);
        } else if (how == "OK") {
            QTest::mouseClick(prompt.OkButton, Qt::LeftButton);
        } else if (how == "Cancel") {
            QTest::mouseClick(prompt.CancelButton, Qt::LeftButton);
        } else {
            prompt.close();
        }
        QVERIFY(!prompt.isVisible());
        const app::CountAnswer answer = prompt.answer();
        QCOMPARE(answer.confirmed, confirmed);
        // The typed text is returned after a cancel too; only the confirmed flag tells the two
        // outcomes apart.
        QCOMPARE(answer.text, "-4x");
    }

    // The real prompt: modal, centred on the screen, opening with the given answer.
    void askCount() {
        bool shown = false;
        QRect placed;
        QString opened;
        // AskCount does not return until the prompt is closed, so the timer is queued first and
        // fires inside the prompt's own event loop.
        QTimer::singleShot(0, this, [&] {
            auto *prompt =
                qobject_cast<app::CountPromptDialog *>(QApplication::activeModalWidget());
            if (prompt == nullptr) {
                return;
            }
            // The lambda only records what it sees, before Enter closes the prompt. The checks
            // wait until AskCount has returned, since a failing QCOMPARE in here would leave the
            // lambda and not the test.
            shown = true;
            placed = prompt->frameGeometry();
            opened = prompt->Answer->selectedText();
            prompt->Answer->insert("Пять"); // replaces the selection, as typing does
            QTest::keyClick(prompt->Answer, Qt::Key_Enter);
        });
        const app::CountAnswer answer = app::AskCount("2");
        QVERIFY(shown);
        QCOMPARE(opened, "2");
        QVERIFY(answer.confirmed);
        QCOMPARE(answer.text, "Пять");
        QCOMPARE(placed.center(), QGuiApplication::primaryScreen()->availableGeometry().center());
    }
};

// Widgets need a QApplication, which this main creates. The .moc include below is needed because
// the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(CountPromptTest)
#include "count_prompt_test.moc"
