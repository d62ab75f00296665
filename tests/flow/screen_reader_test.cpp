// What a screen reader meets in the program's own boxes: the error boxes as alerts whose
// message is their static text, and the count prompt, which says its question once; the
// program's line edits, each read whole; and in the flow, what changes while a window is on
// screen. (The alert event itself reaches only an active platform bridge, which a test cannot
// switch on.) What it is told of each window alone is in tests/windows/accessibility_test.
#include "app/count_prompt.h"
#include "app/error_dialog.h"
#include "app/error_reports.h"
#include "windows/Unit1.h"
#include "windows/Unit2.h"
#include "windows/qt_text.h"

#include "flow_run.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace {

QString Text(const char *utf8) { return QString::fromUtf8(utf8); }

// Every error box shown while it lives, as its message and its accessible description, instead
// of the box itself.
class DescribedBoxes {
  public:
    DescribedBoxes()
        : previous_(app::SetBoxPresenter([this](app::ErrorDialog &box) {
              boxes << box.message() + " | " +
                           QAccessible::queryAccessibleInterface(&box)->text(
                               QAccessible::Description);
          })) {}

    ~DescribedBoxes() { app::SetBoxPresenter(previous_); }

    DescribedBoxes(const DescribedBoxes &) = delete;
    DescribedBoxes &operator=(const DescribedBoxes &) = delete;

    QStringList boxes;

  private:
    app::BoxPresenter previous_;
};

} // namespace

class ScreenReaderTest : public QObject {
    Q_OBJECT

  private slots:

    // Both boxes: the program's "Error" box and the default error box, captioned with the
    // title; the long message is wrapped as before and still read whole.
    void errorBoxIsAnAlertReadingItsMessage_data() {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("message");
        QTest::newRow("error message box") << "Error" << Text("Ошибка ввода");
        QTest::newRow("default error box")
            << Text("Модель Леонтьева многоотраслевой экономики")
            << "'" + QString("9").repeated(255) + "' is not a valid integer value.";
    }

    void errorBoxIsAnAlertReadingItsMessage() {
        QFETCH(QString, caption);
        QFETCH(QString, message);
        app::ErrorDialog box(caption, message);
        QAccessibleInterface *dialog = QAccessible::queryAccessibleInterface(&box);
        QCOMPARE(dialog->role(), QAccessible::AlertMessage);
        QCOMPARE(dialog->text(QAccessible::Name), caption);

        QAccessibleInterface *text = QAccessible::queryAccessibleInterface(box.Text);
        QCOMPARE(text->role(), QAccessible::StaticText);
        QCOMPARE(text->text(QAccessible::Name), message);
        QCOMPARE(text->parent()->object(), &box);

        QAccessibleInterface *ok = QAccessible::queryAccessibleInterface(box.OkButton);
        QCOMPARE(ok->role(), QAccessible::Button);
        QCOMPARE(ok->text(QAccessible::Name), QStringLiteral("OK"));
        QVERIFY(box.OkButton->isDefault());
    }

    // Shown the real way, modally, the box has the focus on its "OK" button.
    void modalBoxHasTheFocusOnOk() {
        bool focusOnOk = false;
        QTimer::singleShot(0, this, [&] {
            auto *box = qobject_cast<app::ErrorDialog *>(QApplication::activeModalWidget());
            if (box == nullptr) {
                return;
            }
            focusOnOk = box->focusWidget() == box->OkButton;
            QTest::keyClick(box, Qt::Key_Escape);
        });
        app::ShowErrorMessage("Ошибка ввода");
        QVERIFY(focusOnOk);
    }

    // The question is static text naming the answer line; a reader opening the box reads it
    // as the box's text, so the box has no description that would say it a second time.
    void countPromptSaysItsQuestionOnce() {
        app::CountPromptDialog prompt("2");
        const QString question = Text("Введите, пожалуйста, количество отраслей (2-5)");
        QAccessibleInterface *box = QAccessible::queryAccessibleInterface(&prompt);
        QCOMPARE(box->role(), QAccessible::Dialog);
        QCOMPARE(box->text(QAccessible::Name), Text("Отрасли экономики"));
        QCOMPARE(box->text(QAccessible::Description), QString());

        QAccessibleInterface *label = QAccessible::queryAccessibleInterface(prompt.Prompt);
        QCOMPARE(label->role(), QAccessible::StaticText);
        QCOMPARE(label->text(QAccessible::Name), question);

        QAccessibleInterface *line = QAccessible::queryAccessibleInterface(prompt.Answer);
        QCOMPARE(line->role(), QAccessible::EditableText);
        QCOMPARE(line->text(QAccessible::Name), question);
        QCOMPARE(line->text(QAccessible::Value), QStringLiteral("2"));
    }

    // A reader reads a line edit's text up to the end of the run of text attributes at the
    // caret: each of the program's line edits answers with one run over the whole text, at
    // every offset and at the caret after the last character, so its value is heard whole.
    void lineEditsAreReadWhole_data() {
        QTest::addColumn<QString>("edit"); // which of the program's line edits
        QTest::addColumn<QString>("value");
        QTest::newRow("cell editor on 0,1") << "cell" << QStringLiteral("0,1");
        QTest::newRow("cell editor on 1000") << "cell" << QStringLiteral("1000");
        QTest::newRow("count prompt's answer") << "count" << QStringLiteral("2");
        QTest::newRow("sector name") << "name" << Text("Сталь");
    }

    void lineEditsAreReadWhole() {
        QFETCH(QString, edit);
        QFETCH(QString, value);
        windows::TForm1 table;
        windows::TForm2 names;
        app::CountPromptDialog prompt(windows::ToUtf8(value));
        QLineEdit *line = nullptr;
        if (edit == QLatin1String("cell")) {
            table.ApplyLayout(2);
            table.StringGrid1->setCell(0, 0, value);
            table.show();
            table.activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&table));
            table.StringGrid1->setFocus();
            table.StringGrid1->setCurrentCell(0, 0);
            QTest::keyClick(table.StringGrid1, Qt::Key_F2);
            line = table.StringGrid1->cellEditor();
        } else if (edit == QLatin1String("count")) {
            line = prompt.Answer;
        } else {
            line = names.Edit2;
            line->setText(value);
        }
        QVERIFY(line != nullptr);
        QCOMPARE(line->text(), value);
        QAccessibleTextInterface *text =
            QAccessible::queryAccessibleInterface(line)->textInterface();
        QVERIFY(text != nullptr);
        QCOMPARE(text->text(0, text->characterCount()), value);
        for (int offset = 0; offset <= value.size(); ++offset) {
            int start = -1;
            int end = -1;
            QCOMPARE(text->attributes(offset, &start, &end), QString());
            QCOMPARE(start, 0);
            QCOMPARE(end, int(value.size()));
        }
    }

    // The box of a cell that stops the computation is described by that cell as the table
    // describes it (TForm1::CellDescription, whose words the windows tier checks), so the
    // student knows where to go back to; its message is as it was. A failure that no cell
    // stands for leaves the box undescribed.
    void errorBoxNamesTheCellTheComputationStoppedAt_data() {
        QTest::addColumn<QString>("count");
        QTest::addColumn<QStringList>("rows"); // of the two-sector table: a_i0, a_i1, x_i
        QTest::addColumn<QString>("message");
        QTest::addColumn<QPoint>("cell"); // (column, row); none at (-1, -1)
        const QString coefficients = Text("Ошибка при вводе потребления/производства");
        const QString grossOutput = Text("Ошибка при вводе конечного продукта");
        const QPoint none(-1, -1);
        QTest::newRow("coefficient") << "2" << QStringList{"0,1", "", "100", "0,3", "0,4", "200"}
                                     << coefficients << QPoint(1, 0);
        QTest::newRow("coefficient before gross output")
            << "2" << QStringList{"0,1", "0,2", "x", "y", "0,4", "200"} << coefficients
            << QPoint(0, 1);
        QTest::newRow("gross output")
            << "2" << QStringList{"0,1", "0,2", "100", "0,3", "0,4", "2x0"} << grossOutput
            << QPoint(2, 1);
        QTest::newRow("overflow") << "2" << QStringList{"-1e200", "0", "1e200", "0", "0", "1"}
                                  << "Floating point overflow." << none;
        QTest::newRow("count outside 2 .. 5") << "7" << QStringList{} << coefficients << none;
    }

    void errorBoxNamesTheCellTheComputationStoppedAt() {
        QFETCH(QString, count);
        QFETCH(QStringList, rows);
        QFETCH(QString, message);
        QFETCH(QPoint, cell);
        flow_test::FlowRun run(',', {true, windows::ToUtf8(count)});
        DescribedBoxes described;
        windows::TForm2 &names = run.form2();
        flow_test::Type(names.Edit1, Text("Уголь"));
        flow_test::Type(names.Edit2, Text("Сталь"));
        flow_test::Click(names.BitBtn1);
        for (int i = 0; i < rows.size(); ++i) {
            run.form1().StringGrid1->setCell(i % 3, i / 3, rows[i]);
        }
        flow_test::Click(run.form1().Panel2);
        const QString where =
            cell.x() < 0 ? QString() : run.form1().CellDescription(cell.x(), cell.y());
        QVERIFY(cell.x() < 0 || !where.isEmpty());
        QCOMPARE(described.boxes, QStringList{message + " | " + where});
    }

    // A reader hears a field emptied in the window it is reading as a deletion ("Выбранное
    // удалено"); confirmed names leave the dialog's fields only once it is off the screen.
    void confirmedNamesAreClearedOnceTheDialogIsHidden() {
        flow_test::FlowRun run(',', {true, "2"});
        windows::TForm2 &names = run.form2();
        QAccessibleInterface *dialog = QAccessible::queryAccessibleInterface(&names);
        QStringList clearedOnScreen;
        for (QLineEdit *field : {names.Edit1, names.Edit2}) {
            connect(field, &QLineEdit::textChanged, this, [&, field](const QString &text) {
                if (text.isEmpty() && !dialog->state().invisible) {
                    clearedOnScreen << field->accessibleName();
                }
            });
        }
        flow_test::Type(names.Edit1, Text("Уголь"));
        flow_test::Type(names.Edit2, Text("Сталь"));
        flow_test::Click(names.BitBtn1);

        QCOMPARE(clearedOnScreen, QStringList());
        QVERIFY(names.isHidden());
        QCOMPARE(names.Edit1->text(), QString());
        QCOMPARE(names.Edit2->text(), QString());
        QCOMPARE(run.form1().SectorNames(), (QStringList{Text("Уголь"), Text("Сталь")}));
    }
};

QTEST_MAIN(ScreenReaderTest)
#include "screen_reader_test.moc"
