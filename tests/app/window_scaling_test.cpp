// The windows at the display scalings of Windows (run with QT_SCALE_FACTOR at 1, 1.25, 1.5 and
// 2): every text a window draws comes out whole on the screen's device pixels, none cut by the
// box it is drawn in, and the texts that are one line at 100 % stay one line.
//
// Each window is painted into a recording device that draws every text item alone onto an
// image of the window's device pixels, with the transform the window's painting had, and
// compares where its ink falls with the clip it was drawn in. The splash shows a picture and no
// text of its own.
#include "app/count_prompt.h"
#include "app/error_dialog.h"
#include "app/error_reports.h"
#include "model/final_product.h"
#include "windows/Unit1.h"
#include "windows/Unit2.h"
#include "windows/Unit3.h"
#include "windows/Unit4.h"
#include "windows/about_box.h"
#include "windows/framed_caption.h"
#include "windows/grid/string_grid.h"
#include "windows/qt_text.h"

#include "support/text_recording.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPaintEngine>
#include <QPainter>
#include <QPlainTextDocumentLayout>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextLayout>
#include <QtTest>

#include <cmath>

namespace {

// A device pixel is ink where the text covers at least a quarter of it: the fainter edge of
// an antialiased glyph, cut, is not seen.
constexpr int kInkAlpha = 64;

// One text as a window drew it, and where its ink fell on the screen's device pixels, the
// window's top-left one at (0, 0). A text drawn more than once in one place is one text, its
// box the union of its boxes: a line edit draws its line once clipped to the selection and
// once clipped to the rest.
struct DrawnText {
    QString text;
    QPointF position;
    QTransform transform;
    qreal width;       // of its advance
    QList<QPoint> ink; // the device pixels its ink covers
    QRegion box;       // where it may be drawn: the painter's clip and the widget's own area
};

// A region of window pixels as the device pixels it covers.
QRegion DevicePixels(const QRegion &region, qreal ratio) {
    QRegion pixels;
    for (const QRect &rect : region) {
        const int left = qRound(rect.left() * ratio);
        const int top = qRound(rect.top() * ratio);
        pixels += QRect(left, top, qRound((rect.left() + rect.width()) * ratio) - left,
                        qRound((rect.top() + rect.height()) * ratio) - top);
    }
    return pixels;
}

// Draws each text item painted on the window alone onto an image of the window's device pixels,
// as the window's backing store takes it, and keeps where its ink fell.
class TextRecorder {
  public:
    TextRecorder(QSize size, qreal ratio)
        : ratio_(ratio),
          image_(QSizeF(size * ratio).toSize(), QImage::Format_ARGB32_Premultiplied) {
        image_.setDevicePixelRatio(ratio);
    }

    void Read(const QPaintEngine &engine, const QPointF &position, const QTextItem &item);

    QList<DrawnText> texts;

  private:
    qreal ratio_;
    QImage image_;
};

void TextRecorder::Read(const QPaintEngine &engine, const QPointF &position,
                        const QTextItem &item) {
    const QPainter *recording = engine.painter();
    const QTransform transform = recording->deviceTransform();
    QRegion clip = engine.systemClip();
    if (recording->hasClipping()) {
        const QRegion own = transform.map(recording->clipRegion());
        clip = clip.isEmpty() ? own : clip.intersected(own);
    }
    for (DrawnText &drawn : texts) {
        if (drawn.text == item.text() && drawn.position == position &&
            drawn.transform == transform) {
            drawn.box += DevicePixels(clip, ratio_);
            return;
        }
    }
    image_.fill(Qt::transparent);
    {
        QPainter painter(&image_);
        painter.setRenderHints(recording->renderHints());
        painter.setTransform(transform);
        painter.setFont(item.font());
        painter.setPen(Qt::black);
        painter.drawTextItem(position, item);
    }
    DrawnText drawn{item.text(), position, transform, item.width(), {}, DevicePixels(clip, ratio_)};
    for (int y = 0; y < image_.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(image_.constScanLine(y));
        for (int x = 0; x < image_.width(); ++x) {
            if (qAlpha(line[x]) >= kInkAlpha) {
                drawn.ink << QPoint(x, y);
            }
        }
    }
    texts.append(drawn);
}

// The texts `window` draws, each with where its ink falls on the screen.
QList<DrawnText> TextsOf(QWidget &window) {
    TextRecorder recorder(window.size(), window.devicePixelRatioF());
    support::ReadTexts(window, recorder);
    return recorder.texts;
}

QString Corners(const QRect &rect) {
    return QStringLiteral("%1,%2 to %3,%4")
        .arg(rect.left())
        .arg(rect.top())
        .arg(rect.right())
        .arg(rect.bottom());
}

// What may run off its box: nothing, or a text box's lines off its bottom as it scrolls.
enum class Overflow { None, Scrolling };

// The texts of `window` that the screen shows cut: each with where its ink lies and its box.
QStringList CutTexts(QWidget &window, Overflow overflow = Overflow::None) {
    QStringList cut;
    for (const DrawnText &drawn : TextsOf(window)) {
        const QRect box = drawn.box.boundingRect();
        QRect ink;
        bool lost = false;
        for (const QPoint &pixel : drawn.ink) {
            ink |= QRect(pixel, pixel);
            const bool below = pixel.y() > box.bottom();
            lost =
                lost || (!drawn.box.contains(pixel) && !(below && overflow == Overflow::Scrolling));
        }
        if (lost) {
            cut << QStringLiteral("«%1» in %2: ink %3 in a box %4")
                       .arg(drawn.text, window.windowTitle(), Corners(ink), Corners(box));
        }
    }
    return cut;
}

// The lines `window` draws, with their spaces at either end left off. A line of letters of two
// scripts is drawn as a text for each: those that follow on one another on one baseline are
// one line.
QStringList DrawnLines(QWidget &window) {
    QStringList lines;
    QPointF end;
    for (const DrawnText &drawn : TextsOf(window)) {
        const QPointF start = drawn.transform.map(drawn.position);
        if (!lines.isEmpty() && qAbs(start.y() - end.y()) < 0.5 && qAbs(start.x() - end.x()) < 1) {
            lines.last() += drawn.text;
        } else {
            lines << drawn.text;
        }
        end = drawn.transform.map(drawn.position + QPointF(drawn.width, 0));
    }
    for (QString &line : lines) {
        line = line.trimmed();
    }
    return lines;
}

// Fails the test with every text of `window` that comes out cut.
void VerifyWhole(QWidget &window, Overflow overflow = Overflow::None) {
    const QStringList cut = CutTexts(window, overflow);
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QLatin1Char('\n'))));
}

// Fails the test unless `window` draws each of `lines` as one line.
void VerifyLines(QWidget &window, const QStringList &lines) {
    const QStringList drawn = DrawnLines(window);
    for (const QString &line : lines) {
        QVERIFY2(drawn.contains(line), qPrintable(QStringLiteral("«%1» is not one line of %2: %3")
                                                      .arg(line, window.windowTitle(),
                                                           drawn.join(QStringLiteral(" | ")))));
    }
}

// The lines of a text box that wrap, and the fields of its tab-aligned lines that do not begin
// on their tab stop: the stop of their number, counted from the line's start.
QStringList HelpLayoutFaults(const QPlainTextEdit &box) {
    QStringList faults;
    const QTextDocument *document = box.document();
    const auto *layout = qobject_cast<QPlainTextDocumentLayout *>(document->documentLayout());
    const qreal stop = box.tabStopDistance();
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        layout->ensureBlockLayout(block);
        const QTextLayout *lines = block.layout();
        if (lines->lineCount() != 1) {
            faults
                << QStringLiteral("«%1» takes %2 lines").arg(block.text()).arg(lines->lineCount());
            continue;
        }
        const QTextLine line = lines->lineAt(0);
        const qreal start = line.cursorToX(0);
        int field = 0;
        for (qsizetype tab = block.text().indexOf(QLatin1Char('\t')); tab >= 0;
             tab = block.text().indexOf(QLatin1Char('\t'), tab + 1)) {
            ++field;
            const qreal x = line.cursorToX(static_cast<int>(tab + 1)) - start;
            if (qAbs(x - field * stop) > 0.5) {
                faults << QStringLiteral("«%1»: field %2 begins at %3, not %4")
                              .arg(block.text())
                              .arg(field + 1)
                              .arg(x)
                              .arg(field * stop);
            }
        }
    }
    return faults;
}

// Names that fit their cells whole at 100 %, with letters that reach below the line.
const QStringList kNames = {"Уголь", "Руда", "Хлеб", "Сталь", "Труд"};

void Show(QWidget &window) {
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
}

} // namespace

class WindowScalingTest : public QObject {
    Q_OBJECT

  private slots:

    void initTestCase() { qInfo() << "device pixels per pixel:" << qApp->devicePixelRatio(); }

    // The table of five sectors filled, with the names as headings. The captions break their
    // lines as at 100 %: "Потребление Aij", as wide as the five columns, in one line, the
    // others a word a line.
    void mainWindow() {
        windows::TForm1 form;
        form.ApplyLayout(5);
        form.SetSectorNames(kNames);
        for (int row = 0; row < 5; ++row) {
            for (int column = 0; column < 5; ++column) {
                form.StringGrid1->setCell(column, row, QStringLiteral("0,125"));
            }
            form.StringGrid1->setCell(5, row, QStringLiteral("1024,5"));
        }
        Show(form);
        VerifyWhole(form);
        const QChar space(QLatin1Char(' '));
        VerifyLines(form, QStringList{form.StaticText1->text(), form.StaticText3->text()} +
                              form.StaticText2->text().split(space) +
                              form.StaticText4->text().split(space));
        VerifyLines(form, {form.N1->title(), form.N3->title()});
    }

    void mainWindowMenus() {
        windows::TForm1 form;
        Show(form);
        for (QMenu *menu : {form.N1, form.N3}) {
            menu->popup(form.mapToGlobal(QPoint(0, 0)));
            QVERIFY(QTest::qWaitForWindowExposed(menu));
            VerifyWhole(*menu);
            menu->hide();
        }
    }

    void countPrompt() {
        app::CountPromptDialog prompt("2");
        Show(prompt);
        VerifyWhole(prompt);
        VerifyLines(prompt, {prompt.Prompt->text()});
    }

    void namesDialog() {
        windows::TForm2 form;
        form.ShowFields(5);
        const QList<QLineEdit *> fields = {form.Edit1, form.Edit2, form.Edit3, form.Edit4,
                                           form.Edit5};
        for (int i = 0; i < fields.size(); ++i) {
            fields[i]->setText(kNames[i]);
        }
        Show(form);
        VerifyWhole(form);
    }

    void finalProductWindow() {
        windows::TForm3 form;
        QList<windows::SectorResult> results;
        for (const QString &name : kNames) {
            results.append({name, QStringLiteral("-65,25")});
        }
        form.ShowResults(results);
        Show(form);
        VerifyWhole(form);
    }

    // The help's lines, the long formulas among them, each stay one line in the box, and the
    // fields of its tab-aligned rows each begin on their own tab stop, so the matrices' columns
    // line up.
    void helpWindow() {
        windows::TForm4 form;
        Show(form);
        VerifyWhole(form, Overflow::Scrolling);
        const QStringList faults = HelpLayoutFaults(*form.RichEdit1);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }

    void aboutBox() {
        windows::AboutBox box(nullptr);
        Show(box);
        VerifyWhole(box);
    }

    void errorBoxes() {
        for (const auto kind : {model::InputKind::Coefficients, model::InputKind::GrossOutput}) {
            const QString message = windows::ToQString(model::InputErrorMessage(kind));
            app::ErrorDialog box(windows::ToQString(app::kErrorCaption), message);
            Show(box);
            VerifyWhole(box);
            VerifyLines(box, {message});
        }
    }
};

QTEST_MAIN(WindowScalingTest)
#include "window_scaling_test.moc"
