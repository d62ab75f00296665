#include "windows/picture_pixels.h"

#include <QImage>

namespace windows {

QPixmap PixmapOf(const PicturePixels &picture) {
    constexpr int kBytesPerPixel = 4;
    const QImage image(picture.pixels, picture.width, picture.height,
                       qsizetype(picture.width) * kBytesPerPixel, QImage::Format_RGB32);
    return QPixmap::fromImage(image, Qt::NoFormatConversion);
}

} // namespace windows
