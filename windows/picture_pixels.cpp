#include "windows/picture_pixels.h"

#include <QImage>

#include <bit>

namespace windows {

// The image reads each pixel as a 32-bit word in the machine's order.
static_assert(std::endian::native == std::endian::little, "the pixels are stored little-endian");

QPixmap PixmapOf(const PicturePixels &picture) {
    constexpr int kBytesPerPixel = 4;
    const QImage image(picture.pixels, picture.width, picture.height,
                       qsizetype(picture.width) * kBytesPerPixel, QImage::Format_RGB32);
    return QPixmap::fromImage(image, Qt::NoFormatConversion);
}

} // namespace windows
