// The captions of the buttons every box of the program shares with the platform's own dialogs.
#pragma once

namespace windows {

inline constexpr char kOkCaption[] = "OK";
inline constexpr char kCancelCaption[] = "Cancel";

} // namespace windows
