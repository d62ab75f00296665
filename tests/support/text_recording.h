// Reading what a window draws as text: a paint device whose engine hands each text item drawn
// on it to a function of the test's, with the painter that drew it, and drops the rest of the
// drawing. The tests that judge a window's texts (whole at each scaling, readable on their
// background) render the window into it.
#pragma once

#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QSize>
#include <QWidget>

#include <climits>
#include <functional>
#include <utility>

namespace support {

// What a test does with each text item: the engine that was given it (its painter, its
// system clip), where it is drawn and the item itself.
using TextItemReader =
    std::function<void(const QPaintEngine &engine, const QPointF &position, const QTextItem &)>;

class TextRecordingEngine : public QPaintEngine {
  public:
    explicit TextRecordingEngine(TextItemReader read)
        : QPaintEngine(QPaintEngine::AllFeatures), read_(std::move(read)) {}

    bool begin(QPaintDevice *) override { return true; }

    bool end() override { return true; }

    void updateState(const QPaintEngineState &) override {}

    void drawPixmap(const QRectF &, const QPixmap &, const QRectF &) override {}

    void drawPath(const QPainterPath &) override {}

    void drawPolygon(const QPointF *, int, PolygonDrawMode) override {}

    void drawPolygon(const QPoint *, int, PolygonDrawMode) override {}

    void drawTextItem(const QPointF &position, const QTextItem &item) override {
        read_(*this, position, item);
    }

    Type type() const override { return QPaintEngine::User; }

  private:
    TextItemReader read_;
};

// A device of `size` window pixels at 96 dots an inch, as a window paints itself at 100 %.
class TextRecordingDevice : public QPaintDevice {
  public:
    TextRecordingDevice(QSize size, TextItemReader read) : size_(size), engine_(std::move(read)) {}

    QPaintEngine *paintEngine() const override { return &engine_; }

  protected:
    int metric(PaintDeviceMetric metric) const override {
        switch (metric) {
        case PdmWidth:
            return size_.width();
        case PdmHeight:
            return size_.height();
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            return static_cast<int>(devicePixelRatioFScale());
        case PdmDepth:
            return 32;
        case PdmNumColors:
            return INT_MAX;
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            return 96;
        case PdmWidthMM:
            return qRound(size_.width() * 25.4 / 96);
        case PdmHeightMM:
            return qRound(size_.height() * 25.4 / 96);
        default:
            return 0;
        }
    }

  private:
    QSize size_;
    mutable TextRecordingEngine engine_;
};

// Renders `window` and its children into a recording device, handing each text item it draws to
// `recorder.Read(engine, position, item)`.
template <typename Recorder> void ReadTexts(QWidget &window, Recorder &recorder) {
    TextRecordingDevice device(
        window.size(),
        [&recorder](const QPaintEngine &engine, const QPointF &position, const QTextItem &item) {
            recorder.Read(engine, position, item);
        });
    window.render(&device, QPoint(), QRegion(), QWidget::DrawChildren);
}

} // namespace support
