/*
 * Gathers the pixmaps made from kIconPixels into one QIcon, built anew on each call.
 */
#include "windows/app_icon.h"

#include "windows/picture_pixels.h"

namespace windows {

QIcon AppIcon() {
    QIcon icon;
    for (const PicturePixels &image : kIconPixels) {
        icon.addPixmap(PixmapOf(image));
    }
    return icon;
}

} // namespace windows
