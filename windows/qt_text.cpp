/*
 * Converts between UTF-8 and QString by explicit length, so embedded null characters survive.
 */
#include "windows/qt_text.h"

namespace windows {

QString ToQString(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

std::string ToUtf8(const QString &text) { return text.toUtf8().toStdString(); }

} // namespace windows
