// Every text of every window readable on the background it is drawn on, under a dark desktop
// palette (as a dark GTK theme gives Qt), whether the palette is the desktop's from the start or
// changes while the program runs, with the window active and while another window (a box) is
// active.
//
// Each window is painted twice: once into a recording device that draws each text item alone,
// which gives the colour the text is drawn in and the pixels its ink covers, and once as the
// screen shows it. The text's background is the colour most of the pixels around its ink have
// in the picture of the window, within the text's own box. Text and background are compared by
// the contrast ratio of the Web Content Accessibility Guidelines, which must reach 4.5, their
// level for ordinary text.
#include "app/count_prompt.h"
#include "app/error_dialog.h"
#include "windows/Unit1.h"
#include "windows/Unit2.h"
#include "windows/Unit3.h"
#include "windows/Unit4.h"
#include "windows/about_box.h"
#include "windows/grid/string_grid.h"

#include "support/text_recording.h"
#include "support/try_compare.h"

#include <QApplication>
#include <QHash>
#include <QLineEdit>
#include <QPaintEngine>
#include <QPainter>
#include <QtTest>

#include <climits>
#include <cmath>
#include <memory>
#include <vector>

namespace {

constexpr double kReadable = 4.5;
// A pixel is the text's ink where the text alone covers at least a quarter of it.
constexpr int kInkAlpha = 64;

double Linear(int channel) {
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double Luminance(QRgb colour) {
    return 0.2126 * Linear(qRed(colour)) + 0.7152 * Linear(qGreen(colour)) +
           0.0722 * Linear(qBlue(colour));
}

double Contrast(QRgb a, QRgb b) {
    const double la = Luminance(a);
    const double lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// A colour that is not opaque, over the background it is drawn on.
QRgb Over(const QColor &colour, QRgb background) {
    const double alpha = colour.alphaF();
    const auto mix = [alpha](int top, int bottom) {
        return static_cast<int>(std::lround(top * alpha + bottom * (1 - alpha)));
    };
    return qRgb(mix(colour.red(), qRed(background)), mix(colour.green(), qGreen(background)),
                mix(colour.blue(), qBlue(background)));
}

// The dark palette of a dark desktop theme, its inactive texts dimmer, as such themes draw them.
QPalette DarkPalette() {
    QPalette dark;
    const QColor ground(53, 53, 53);
    const QColor field(35, 35, 35);
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        const QColor text =
            group == QPalette::Active ? QColor(238, 238, 236) : QColor(190, 190, 190);
        dark.setColor(group, QPalette::Window, ground);
        dark.setColor(group, QPalette::WindowText, text);
        dark.setColor(group, QPalette::Base, field);
        dark.setColor(group, QPalette::AlternateBase, ground);
        dark.setColor(group, QPalette::Text, text);
        dark.setColor(group, QPalette::Button, ground);
        dark.setColor(group, QPalette::ButtonText, text);
        dark.setColor(group, QPalette::Light, QColor(80, 80, 80));
        dark.setColor(group, QPalette::Midlight, QColor(66, 66, 66));
        dark.setColor(group, QPalette::Mid, QColor(40, 40, 40));
        dark.setColor(group, QPalette::Dark, QColor(25, 25, 25));
        dark.setColor(group, QPalette::Shadow, Qt::black);
        dark.setColor(group, QPalette::Highlight, QColor(21, 83, 158));
        dark.setColor(group, QPalette::HighlightedText, Qt::white);
        dark.setColor(group, QPalette::PlaceholderText, QColor(145, 145, 145));
    }
    return dark;
}

// One text item as the window drew it: its colour and the pixels its ink covers.
struct DrawnText {
    QString text;
    QColor colour;
    QList<QPoint> ink;
};

// Each text item a window draws, drawn alone, with its colour and the pixels its ink covers.
class TextRecorder {
  public:
    explicit TextRecorder(QSize size) : image_(size, QImage::Format_ARGB32_Premultiplied) {}

    void Read(const QPaintEngine &engine, const QPointF &position, const QTextItem &item) {
        const QPainter *recording = engine.painter();
        image_.fill(Qt::transparent);
        {
            QPainter alone(&image_);
            alone.setRenderHints(recording->renderHints());
            alone.setTransform(recording->deviceTransform());
            if (recording->hasClipping()) {
                alone.setClipRegion(recording->clipRegion());
            }
            alone.setFont(item.font());
            alone.setPen(Qt::black);
            alone.drawTextItem(position, item);
        }
        DrawnText drawn{item.text(), recording->pen().color(), {}};
        for (int y = 0; y < image_.height(); ++y) {
            const auto *line = reinterpret_cast<const QRgb *>(image_.constScanLine(y));
            for (int x = 0; x < image_.width(); ++x) {
                if (qAlpha(line[x]) >= kInkAlpha) {
                    drawn.ink << QPoint(x, y);
                }
            }
        }
        if (!drawn.ink.isEmpty()) {
            texts.append(drawn);
        }
    }

    QList<DrawnText> texts;

  private:
    QImage image_;
};

// The texts `window` draws.
QList<DrawnText> TextsOf(QWidget &window) {
    TextRecorder recorder(window.size());
    support::ReadTexts(window, recorder);
    return recorder.texts;
}

// The colour most pixels of the text's box have, its ink and the pixel around each ink pixel
// left out (the glyphs' antialiased edges).
QRgb Background(const QImage &picture, const DrawnText &drawn) {
    QRect box;
    QSet<QPoint> covered;
    for (const QPoint &pixel : drawn.ink) {
        box |= QRect(pixel, QSize(1, 1));
        for (int dy = -1; dy <= 1; ++dy) {
            for (int dx = -1; dx <= 1; ++dx) {
                covered.insert(pixel + QPoint(dx, dy));
            }
        }
    }
    box = box.adjusted(-2, -2, 2, 2) & picture.rect();
    QHash<QRgb, int> counts;
    for (int y = box.top(); y <= box.bottom(); ++y) {
        for (int x = box.left(); x <= box.right(); ++x) {
            if (!covered.contains(QPoint(x, y))) {
                ++counts[picture.pixel(x, y) & RGB_MASK];
            }
        }
    }
    QRgb background = 0;
    int most = -1;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        if (it.value() > most) {
            most = it.value();
            background = it.key();
        }
    }
    return background;
}

void ExpectReadable(QWidget &window, const QString &state) {
    TRY_VERIFY(window.isActiveWindow() == (state == QLatin1String("active")));
    const QImage picture = window.grab().toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(picture.size(), window.size());
    const QList<DrawnText> texts = TextsOf(window);
    QVERIFY2(!texts.isEmpty(), qPrintable(window.windowTitle()));
    QStringList unreadable;
    for (const DrawnText &drawn : texts) {
        const QRgb background = Background(picture, drawn);
        const QRgb text = Over(drawn.colour, background);
        const double contrast = Contrast(text, background);
        if (contrast < kReadable) {
            unreadable << QStringLiteral("%1, %2, «%3»: %4 on %5, contrast %6")
                              .arg(window.windowTitle(), state, drawn.text, QColor(text).name(),
                                   QColor(background).name())
                              .arg(contrast, 0, 'f', 2);
        }
    }
    QVERIFY2(unreadable.isEmpty(), qPrintable(unreadable.join(QLatin1Char('\n'))));
}

// Each window as the program shows it, its texts filled in.
std::vector<std::unique_ptr<QWidget>> Windows() {
    std::vector<std::unique_ptr<QWidget>> windows;
    auto table = std::make_unique<windows::TForm1>();
    table->ApplyLayout(3);
    table->SetSectorNames(
        {QStringLiteral("Сталь"), QStringLiteral("Уголь"), QStringLiteral("Хлеб")});
    for (int column = 0; column < 4; ++column) {
        for (int row = 0; row < 3; ++row) {
            table->StringGrid1->setCell(column, row, QStringLiteral("0,25"));
        }
    }
    windows.push_back(std::move(table));
    auto names = std::make_unique<windows::TForm2>();
    names->ApplyRunTimeColours();
    names->ShowFields(5);
    names->Edit1->setText(QStringLiteral("Сталь"));
    windows.push_back(std::move(names));
    auto results = std::make_unique<windows::TForm3>();
    results->ApplyRunTimeColours();
    results->ShowResults({{QStringLiteral("Сталь"), QStringLiteral("12,5")},
                          {QStringLiteral("Уголь"), QStringLiteral("-3")}});
    windows.push_back(std::move(results));
    windows.push_back(std::make_unique<windows::TForm4>());
    windows.push_back(std::make_unique<windows::AboutBox>(nullptr));
    windows.push_back(std::make_unique<app::ErrorDialog>(QStringLiteral("Error"),
                                                         QStringLiteral("Ошибка ввода")));
    windows.push_back(std::make_unique<app::CountPromptDialog>("2"));
    return windows;
}

} // namespace

class ContrastTest : public QObject {
    Q_OBJECT

  private slots:

    // The style of Linux desktops, which draws every control in the palette's colours.
    void initTestCase() { QApplication::setStyle(QStringLiteral("Fusion")); }

    void init() { QApplication::setPalette(QPalette()); }

    void cleanup() { QApplication::setPalette(QPalette()); }

    void everyTextReadable_data() {
        QTest::addColumn<bool>("darkFromTheStart");
        QTest::newRow("dark desktop palette") << true;
        QTest::newRow("desktop palette turned dark while running") << false;
    }

    void everyTextReadable() {
        QFETCH(bool, darkFromTheStart);
        if (darkFromTheStart) {
            QApplication::setPalette(DarkPalette());
        }
        const auto windows = Windows();
        if (!darkFromTheStart) {
            QApplication::setPalette(DarkPalette());
        }
        for (const auto &window : windows) {
            window->show();
            window->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(window.get()));
            ExpectReadable(*window, QStringLiteral("active"));
            // Another window active, as while a box is open over this one: one of its own,
            // since a modal box lets no other window of the program be activated.
            {
                QWidget other(window.get(), Qt::Window);
                other.show();
                other.activateWindow();
                QVERIFY2(QTest::qWaitForWindowActive(&other), qPrintable(window->windowTitle()));
                ExpectReadable(*window, QStringLiteral("inactive"));
            }
            window->hide();
        }
    }
};

QTEST_MAIN(ContrastTest)
#include "contrast_test.moc"
