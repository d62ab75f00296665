#include "windows/Unit5.h"

#include "windows/application_title.h"
#include "windows/design_scale.h"
#include "windows/picture_pixels.h"
#include "windows/qt_text.h"
#include "windows/window_frame.h"

#include <QLabel>
#include <QTimer>

namespace windows {

namespace {

namespace geometry {
constexpr int kRecordedTextHeight = 13;
constexpr QSize kClient{598, 351};
constexpr QRect kImage1{0, 0, 601, 353};
} // namespace geometry

// The sans face (SansPixelFont) measures 13 px at 11 px, as the design's font does.
constexpr int kFontPixels = 11;

// The splash picture for a screen of `ratio` device pixels per pixel: from a ratio above 1 on,
// the one drawn at twice the size, shown at the size of the other.
QPixmap SplashPicture(qreal ratio) {
    if (ratio > 1) {
        QPixmap picture = PixmapOf(kSplash2xPixels);
        picture.setDevicePixelRatio(2);
        return picture;
    }
    return PixmapOf(kSplashPixels);
}

} // namespace

TForm5::TForm5(std::chrono::milliseconds interval, QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint), Image1(new QLabel(this)),
      Timer1(new QTimer(this)) {
    setWindowTitle(ToQString(kApplicationTitle));
    setFont(SansPixelFont(kFontPixels));
    const DesignScale scale = DesignScale::ForFont(font(), geometry::kRecordedTextHeight);
    setFixedSize(scale(geometry::kClient));
    PlaceAtEachShowing(*this);

    // The picture keeps its own size whatever the scale, drawn from the top-left corner.
    scale.place(*Image1, geometry::kImage1);
    Image1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Image1->setPixmap(SplashPicture(devicePixelRatioF()));

    Timer1->setInterval(interval);
    connect(Timer1, &QTimer::timeout, this, &TForm5::Timer1Timer);
    Timer1->start();
}

bool TForm5::TimeIsUp() const { return !Timer1->isActive(); }

void TForm5::Timer1Timer() { Timer1->stop(); }

} // namespace windows
