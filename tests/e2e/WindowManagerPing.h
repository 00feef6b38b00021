// The window manager's ping (_NET_WM_PING), sent to the program's window as a window manager would,
// for a server that has none: it tells whether the window still answers, and how soon.
#pragma once

#include <chrono>
#include <optional>
#include <string>

namespace e2e {

class WindowManagerPing {
 public:
  // Connects to `display` and finds the top-level window that offers _NET_WM_PING among its
  // WM_PROTOCOLS; throws when there is none.
  explicit WindowManagerPing(const std::string& display);
  ~WindowManagerPing();
  WindowManagerPing(const WindowManagerPing&) = delete;
  WindowManagerPing& operator=(const WindowManagerPing&) = delete;

  // Sends one ping and returns how long the answer took, or nothing when none came within `timeout`.
  std::optional<std::chrono::milliseconds> Ping(std::chrono::milliseconds timeout);

 private:
  struct Connection;
  Connection* connection_;
};

}  // namespace e2e
