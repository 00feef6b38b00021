// Closing the program's window as a desktop does when its close button is pressed or the session
// ends: a WM_DELETE_WINDOW message from the window manager's side.
#pragma once

#include <string>

namespace e2e {

// Sends the close message to every top-level window on `display` that takes one; false when there
// was none.
bool AskWindowsToClose(const std::string& display);

}  // namespace e2e
