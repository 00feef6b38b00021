// Screenshots of a whole X display, taken with ImageMagick's import.
#pragma once

#include <filesystem>
#include <string>

#include "tests/e2e/Image.h"

namespace e2e {

class ScreenCapture {
 public:
  // `scratch_folder` holds the latest screenshot file.
  ScreenCapture(std::string display, std::filesystem::path scratch_folder);

  Image Take();
  // Where the latest screenshot lies, to keep it when a test fails.
  const std::filesystem::path& LatestFile() const { return file_; }

 private:
  std::string display_;
  std::filesystem::path file_;
};

}  // namespace e2e
