#include "windows/app_icon.h"

#include <QString>

namespace windows {

QIcon AppIcon() {
    QIcon icon;
    for (const int size : {16, 32, 48, 64, 96, 128})
        icon.addFile(QStringLiteral(":/icon-%1.png").arg(size), QSize(size, size));
    return icon;
}

} // namespace windows
