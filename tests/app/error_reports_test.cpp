// The error message box, the default error box with its period rule, and the step guard that
// turns an escaping failure into the default error box.
#include "app/error_reports.h"
#include "app/step_guard.h"
#include "model/number_text.h"
#include "support/recorded_boxes.h"
#include "windows/qt_text.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QtMath>

#include <stdexcept>
#include <string>
#include <vector>

namespace {

using flow_test::RecordedBoxes;

// The caption the default error box must carry. Boxes from ShowErrorMessage are expected to say
// "Error" instead.
const QString kTitle = windows::ToQString(windows::kApplicationTitle);

} // namespace

// Three kinds of test share this class: some build an ErrorDialog directly, some let a
// RecordedBoxes local collect the caption and text of what the app functions show, and one runs a
// real modal box. No state passes between them.
class ErrorReportsTest : public QObject {
    Q_OBJECT

  private slots:

    // The rows fit a rule on the code of the last character: up to '.' (0x2E) the text stays as it
    // is, above it a period is added. So ',' (0x2C) and '-' (0x2D) add nothing, while digits and
    // letters do.
    void finalPeriod_data() {
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("shown");
        // With no last character to look at, the text stays empty rather than becoming a lone
        // period.
        QTest::newRow("empty") << ""
                               << "";
        QTest::newRow("conversion message") << "'abc' is not a valid integer value"
                                            << "'abc' is not a valid integer value.";
        QTest::newRow("ends with a point") << "Done."
                                           << "Done.";
        QTest::newRow("ends with !") << "Stop!"
                                     << "Stop!";
        QTest::newRow("ends with )") << "(a)"
                                     << "(a)";
        QTest::newRow("ends with a quote") << "'x'"
                                           << "'x'";
        QTest::newRow("ends with a comma") << "a,"
                                           << "a,";
        QTest::newRow("ends with -") << "a-"
                                     << "a-";
        QTest::newRow("ends with a space") << "a "
                                           << "a ";
        QTest::newRow("ends with a new line") << "a\n"
                                              << "a\n";
        // '/' is 0x2F, the first code above '.', so this row and the point row pin both sides of
        // the boundary.
        QTest::newRow("ends with /, just after the point") << "a/"
                                                           << "a/.";
        QTest::newRow("ends with a digit") << "x 0"
                                           << "x 0.";
        // '?' (0x3F) lies above '.', so it gets a period although '!' (0x21) does not.
        QTest::newRow("ends with ?") << "why?"
                                     << "why?.";
        QTest::newRow("overflow") << "Floating point overflow"
                                  << "Floating point overflow.";
        // The last letter ends in byte 0xB0 in UTF-8. Bytes from 0x80 up must count as above '.';
        // compared as signed characters they would be negative and lose the period.
        QTest::newRow("Cyrillic last letter") << "Ошибка ввода"
                                              << "Ошибка ввода.";
        QTest::newRow("three-byte last character") << "a→"
                                                   << "a→.";
        // U+00A0 ends in byte 0xA0 in UTF-8, so it gets a period where the ordinary space (0x20)
        // does not.
        QTest::newRow("no-break space last") << "a\u00a0"
                                             << "a\u00a0.";
    }

    void finalPeriod() {
        QFETCH(QString, message);
        QFETCH(QString, shown);
        QCOMPARE(windows::ToQString(app::WithFinalPeriod(windows::ToUtf8(message))), shown);
    }

    void errorMessageBoxShowsTheTextAsGiven() {
        RecordedBoxes recorded;
        // The text ends in a letter, so it would gain a period if this call applied the rule of
        // the default box.
        app::ShowErrorMessage("Ошибка ввода");
        QCOMPARE(recorded.boxes.size(), 1u);
        QCOMPARE(recorded.boxes[0].caption, "Error");
        QCOMPARE(recorded.boxes[0].text, "Ошибка ввода");
    }

    void defaultErrorBoxAddsThePeriod() {
        RecordedBoxes recorded;
        app::ShowDefaultError("'7x' is not a valid integer value");
        // A failed QCOMPARE returns from the test, so boxes[0] is not read when nothing was
        // recorded.
        QCOMPARE(recorded.boxes.size(), 1u);
        QCOMPARE(recorded.boxes[0].caption, kTitle);
        QCOMPARE(recorded.boxes[0].text, "'7x' is not a valid integer value.");
    }

    void boxHasTheErrorIconAndOneOkButton() {
        app::ErrorDialog box("Error", "Ошибка ввода");
        QVERIFY(!box.Icon->pixmap().isNull());
        const auto buttons = box.findChildren<QPushButton *>();
        QCOMPARE(buttons.size(), 1);
        QCOMPARE(buttons[0], box.OkButton);
        QCOMPARE(box.OkButton->text(), "OK");
        QVERIFY(box.OkButton->isDefault());
        QVERIFY(box.isModal());
        QCOMPARE(box.Text->accessibleName(), "Ошибка ввода");
    }

    // Enter, Esc and the close box all press "OK".
    void everyWayOutPressesOk_data() {
        QTest::addColumn<int>("key");
        QTest::newRow("Enter") << int(Qt::Key_Return);
        QTest::newRow("keypad Enter") << int(Qt::Key_Enter);
        QTest::newRow("Esc") << int(Qt::Key_Escape);
        // 0 stands for no key: the test then calls close() instead of sending a key press.
        QTest::newRow("close box") << 0;
    }

    void everyWayOutPressesOk() {
        QFETCH(int, key);
        app::ErrorDialog box("Error", "Ошибка ввода");
        QSignalSpy pressed(box.OkButton, &QPushButton::clicked);
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        if (key == 0) {
            box.close();
        } else {
            QTest::keyClick(&box, Qt::Key(key));
        }
        QVERIFY(!box.isVisible());
        // Exactly one click: the way out has to go through the button, and must not press it a
        // second time while the box closes.
        QCOMPARE(pressed.count(), 1);
        // Esc and the close box would reject a plain QDialog; here they must give the same result
        // as "OK".
        QCOMPARE(box.result(), int(QDialog::Accepted));
    }

    // Words wrap at half the screen width; a word longer than that is broken inside.
    void messageWrapsAtHalfTheScreenWidth_data() {
        QTest::addColumn<QString>("message");
        QTest::newRow("many words") << QString("слово ").repeated(200).trimmed();
        // The quoted digits make 257 characters without a space, so wrapping between words alone
        // could not keep them within the width.
        QTest::newRow("one long word")
            << "'" + QString("9").repeated(255) + "' is not a valid integer value.";
    }

    void messageWrapsAtHalfTheScreenWidth() {
        QFETCH(QString, message);
        app::ErrorDialog box("Error", message);
        const int half = QGuiApplication::primaryScreen()->geometry().width() / 2;
        const int line = box.Text->fontMetrics().height();
        QVERIFY2(box.Text->width() <= half, qPrintable(QString::number(box.Text->width())));
        // The lower bound keeps the box from wrapping too early: with a screen 800 pixels wide,
        // half is 400 and the text must be wider than 300.
        QVERIFY(box.Text->width() > half * 3 / 4);
        QVERIFY(box.Text->height() >= 3 * line);
    }

    void shortMessageKeepsOneLine() {
        app::ErrorDialog box("Error", "Ошибка ввода");
        QCOMPARE(box.Text->height(), box.Text->fontMetrics().height());
        const QFontMetricsF metrics(box.Text->font());
        // The advance may be fractional and is rounded up, say 80.3 to 81, because a label rounded
        // down would be narrower than its text.
        QCOMPARE(box.Text->width(), qCeil(metrics.horizontalAdvance("Ошибка ввода")));
    }

    // The real presenter runs the box modally in the middle of the screen until "OK".
    void shownModallyAndCentred() {
        bool shown = false;
        QRect placed;
        QString caption;
        // Queued before the blocking call below, so it fires inside the box's own event loop. It
        // only records what it sees, since a failed check here would leave just the lambda; the
        // checks follow once the box has closed.
        QTimer::singleShot(0, this, [&] {
            QWidget *modal = QApplication::activeModalWidget();
            if (modal == nullptr) {
                return;
            }
            shown = qobject_cast<app::ErrorDialog *>(modal) != nullptr;
            placed = modal->frameGeometry();
            caption = modal->windowTitle();
            // Closes the box; without it ShowDefaultError would not return.
            QTest::keyClick(modal, Qt::Key_Escape);
        });
        app::ShowDefaultError("Floating point overflow");
        QVERIFY(shown);
        QCOMPARE(caption, kTitle);
        const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
        QCOMPARE(placed.center(), area.center());
    }

    // A box is the own of the window it is about, else of the active window: a window system
    // that places boxes itself puts it over that window and keeps it in front of it.
    void boxBelongsToTheWindowItIsAbout() {
        // Never shown, so it cannot be the active window: finding it as owner proves that the
        // argument was used.
        QWidget table;
        QWidget active;
        active.show();
        active.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&active));
        std::vector<QWidget *> owners;
        // This presenter notes the parent and returns at once, so no box opens and the four calls
        // run straight through.
        const app::BoxPresenter previous = app::SetBoxPresenter(
            [&](app::ErrorDialog &box) { owners.push_back(box.parentWidget()); });
        app::ShowErrorMessage("Ошибка ввода", {}, &table);
        app::ShowDefaultError("Floating point overflow", &table);
        app::ShowErrorMessage("Ошибка ввода");
        app::ShowDefaultError("Floating point overflow");
        // Restored before the comparison, which returns on failure; otherwise later tests would
        // call a lambda that refers to the destroyed `owners`.
        app::SetBoxPresenter(previous);
        QCOMPARE(owners, (std::vector<QWidget *>{&table, &table, &active, &active}));
    }

    void guardShowsTheFailureInTheDefaultBox_data() {
        // Selects what the step throws: 0 and 3 a refusal by IntegerFromText, 1 a
        // std::overflow_error, 2 a plain int.
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("text");
        QTest::newRow("conversion error") << 0 << "'abc' is not a valid integer value.";
        QTest::newRow("standard exception") << 1 << "Floating point overflow.";
        QTest::newRow("anything else") << 2 << windows::ToQString(app::kUnknownFailureText) + ".";
        // The message is shown whole, a NUL of the quoted text included.
        QTest::newRow("conversion error with a NUL")
            << 3
            << QStringLiteral("'a") + QChar(u'\0') +
                   QStringLiteral("b' is not a valid integer value.");
    }

    void guardShowsTheFailureInTheDefaultBox() {
        QFETCH(int, kind);
        QFETCH(QString, text);
        RecordedBoxes recorded;
        bool after = false;
        app::RunStep([&] {
            if (kind == 0) {
                model::IntegerFromText("abc");
            }
            if (kind == 3) {
                // The length is given because a view built from the literal alone would end at the
                // NUL and hold only "a".
                model::IntegerFromText(std::string_view("a\0b", 3));
            }
            if (kind == 1) {
                throw std::overflow_error("Floating point overflow");
            }
            // Reached for kind 2. An int does not derive from std::exception, so the guard has no
            // message to take and must show its own text.
            throw 42;
            after = true;
        });
        QVERIFY(!after);
        QCOMPARE(recorded.boxes.size(), 1u);
        QCOMPARE(recorded.boxes[0].caption, kTitle);
        QCOMPARE(recorded.boxes[0].text, text);
    }

    void guardLetsAStepThatSucceedsRunSilently() {
        RecordedBoxes recorded;
        int runs = 0;
        app::RunStep([&] { ++runs; });
        QCOMPARE(runs, 1);
        QVERIFY(recorded.boxes.empty());
    }
};

// Supplies a main that creates the QApplication these widgets need, then runs the private slots.
QTEST_MAIN(ErrorReportsTest)
#include "error_reports_test.moc"
