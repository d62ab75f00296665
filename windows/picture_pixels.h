// The program's pictures compiled in as ready pixels, so that showing them decodes nothing and
// loads no image plugin: rows of 32-bit pixels 0xffRRGGBB one after another, each stored
// little-endian, made at build time from the PNG files in resources/ (the source of truth, also
// installed as the desktop icons) by tools/pictures/picture_to_pixels.cpp.
#pragma once

#include <QPixmap>

namespace windows {

struct PicturePixels {
    const unsigned char *pixels;
    int width;
    int height;
};

extern const PicturePixels kSplashPixels;
extern const PicturePixels kSplash2xPixels; // for two device pixels per pixel
extern const PicturePixels kIcon16Pixels;
extern const PicturePixels kIcon32Pixels;
extern const PicturePixels kIcon48Pixels;
extern const PicturePixels kIcon64Pixels;
extern const PicturePixels kIcon96Pixels;
extern const PicturePixels kIcon128Pixels;

// A pixmap over the compiled-in pixels: the image borrows them rather than copying, and on
// raster platforms the pixmap shares the image, so nothing is decoded, converted or cached.
QPixmap PixmapOf(const PicturePixels &picture);

} // namespace windows
