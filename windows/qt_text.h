// The border between the model's UTF-8 texts and Qt's QString: every window converts here.
#pragma once

#include <QString>

#include <string>
#include <string_view>

namespace windows {

// Inline, so that the programs that draw the pictures read the windows' texts with it too.
inline QString ToQString(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

std::string ToUtf8(const QString &text);

} // namespace windows
