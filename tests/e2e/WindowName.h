// The names that the program's window shows to the desktop, read from the X server.
#pragma once

#include <optional>
#include <string>

namespace e2e {

// The legacy name (WM_NAME) of the first top-level window on `display` that has one, decoded to
// UTF-8; nothing when no window has one.
std::optional<std::string> LegacyWindowName(const std::string& display);

}  // namespace e2e
