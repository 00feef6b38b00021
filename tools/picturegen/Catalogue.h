// Every picture of the window: name, pixel size, file format and drawing.
#pragma once

#include <string>
#include <vector>

#include "Drawing.h"

namespace picturegen {

enum class FileFormat { kBaselineJpeg, kProgressiveJpeg, kBmp16 };

struct PictureEntry {
  std::string name;  // the picture component it belongs to, and its file name
  int width = 0;
  int height = 0;
  FileFormat format = FileFormat::kBaselineJpeg;
  // Either a drawing of its own, or the name of the button whose picture this
  // is the pressed look of.
  DrawFunction draw;
  std::string pressed_look_of;
};

// The 59 pictures in the order of the window's catalogue.
std::vector<PictureEntry> Catalogue();

// "ImSum.jpg", "ImS10.bmp".
std::string FileName(const PictureEntry& entry);

}  // namespace picturegen
