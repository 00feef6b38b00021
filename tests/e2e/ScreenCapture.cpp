// Taking a screenshot through import and reading it back.
#include "tests/e2e/ScreenCapture.h"

#include <stdexcept>

#include "tests/e2e/ChildProcess.h"

namespace e2e {

ScreenCapture::ScreenCapture(std::string display, std::filesystem::path scratch_folder)
    : display_(std::move(display)), file_(std::move(scratch_folder) / "screen.ppm") {}

Image ScreenCapture::Take() {
  // import writes 16-bit samples unless told otherwise; 8 bits are what the screen holds.
  const ExitStatus status = RunCommand({.argv = {"import", "-display", display_, "-window", "root",
                                                 "-depth", "8", "ppm:" + file_.string()}},
                                       std::chrono::seconds(60));
  if (status != ExitStatus{}) throw std::runtime_error("import could not take a screenshot");
  return ReadPpm(file_);
}

}  // namespace e2e
