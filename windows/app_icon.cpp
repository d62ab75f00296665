#include "windows/app_icon.h"

#include "windows/picture_pixels.h"

namespace windows {

QIcon AppIcon() {
    QIcon icon;
    for (const PicturePixels *image : {&kIcon16Pixels, &kIcon32Pixels, &kIcon48Pixels,
                                       &kIcon64Pixels, &kIcon96Pixels, &kIcon128Pixels}) {
        icon.addPixmap(PixmapOf(*image));
    }
    return icon;
}

} // namespace windows
