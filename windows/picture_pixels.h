// The program's pictures compiled in as ready pixels, so that showing them decodes nothing and
// loads no image plugin: rows of 32-bit pixels 0xffRRGGBB one after another, each stored
// little-endian, made at build time by tools/pictures/picture_to_pixels.cpp from the icon's PNG
// files in resources/ (the source of truth, also installed as the desktop icons) and from the
// splash pictures the build draws (tools/pictures/draw_splash.cpp).
#pragma once

#include "identity/identity.h"

#include <QPixmap>

#include <iterator>

namespace windows {

struct PicturePixels {
    const unsigned char *pixels;
    int width;
    int height;
};

extern const PicturePixels kSplashPixels;
extern const PicturePixels kSplash2xPixels; // for two device pixels per pixel
// The application icon, a picture for each of identity::kIconSizes, in that order.
extern const PicturePixels kIconPixels[std::size(identity::kIconSizes)];

// A pixmap over the compiled-in pixels: the image borrows them rather than copying, and on
// raster platforms the pixmap shares the image, so nothing is decoded, converted or cached.
QPixmap PixmapOf(const PicturePixels &picture);

} // namespace windows
