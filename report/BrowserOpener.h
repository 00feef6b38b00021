// Handing a written page to the desktop's browser.
#pragma once

#include <string>

namespace report {

// True when a graphical session is there to show a page (DISPLAY or WAYLAND_DISPLAY set).
bool DesktopPresent();

// Runs `xdg-open` on the absolute path of `path`, without a shell; waits at most a moment for it.
// False when it could not be started or said it failed.
bool OpenInBrowser(const std::string& path);

}  // namespace report
