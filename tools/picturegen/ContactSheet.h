// One sheet that shows every picture at 1:1 and 4:1, each under its name.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "Image.h"

namespace picturegen {

struct SheetEntry {
  std::string name;
  Image image;
};

void WriteContactSheet(const std::vector<SheetEntry>& entries, const std::filesystem::path& png_path);

}  // namespace picturegen
