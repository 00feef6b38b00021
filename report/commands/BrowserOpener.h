// Handing a written page to the desktop's browser.
#pragma once

#include <optional>
#include <string>

namespace report {

// True when a graphical session is there to show a page (DISPLAY or WAYLAND_DISPLAY set).
bool DesktopPresent();

// Why a page was not opened: for the terminal, and in Russian for the parent's message box.
struct NotOpened {
  std::string english;  // "xdg-open ended with status 3"
  std::string russian;  // "не найден браузер, которым открываются страницы"
};

// Runs `xdg-open` on the absolute path of `path`, without a shell; waits at most a moment for it.
// Nothing when it opened the page (or is still busy opening it), else why it could not.
std::optional<NotOpened> OpenInBrowser(const std::string& path);

// What the exit status of xdg-open means (its manual: 1 bad arguments, 2 no such file, 3 no program
// for the page, 4 the program failed).
NotOpened XdgOpenFailure(int status);

}  // namespace report
