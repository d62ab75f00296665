// The border between the model's UTF-8 texts and Qt's QString: every window converts here.
#pragma once

#include <QString>

#include <string>
#include <string_view>

namespace windows {

QString ToQString(std::string_view text);

std::string ToUtf8(const QString &text);

} // namespace windows
