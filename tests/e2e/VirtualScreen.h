// An X server of our own (Xvfb) on a free display number, with one screen of a chosen size.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "tests/e2e/ChildProcess.h"
#include "tests/e2e/Geometry.h"

namespace e2e {

class VirtualScreen {
 public:
  // Starts the server and returns once it accepts connections; its log goes to `log_folder`.
  VirtualScreen(Size size, const std::filesystem::path& log_folder);

  const std::string& Display() const { return display_; }  // as for DISPLAY, e.g. ":117"
  Size ScreenSize() const { return size_; }

 private:
  // Starts a server on display `number`; false if it could not take that number.
  bool TryStart(int number, const std::filesystem::path& log_folder);

  Size size_;
  std::string display_;
  std::unique_ptr<ChildProcess> server_;
};

}  // namespace e2e
