/*
 * Encodes UTF-16 text as UTF-8, copied by length, embedded nulls included.
 */
#include "windows/qt_text.h"

namespace windows {

std::string ToUtf8(const QString &text) { return text.toUtf8().toStdString(); }

} // namespace windows
