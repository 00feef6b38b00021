// Fonts as the components see them: a character height, a face that measures and renders one line,
// and the source that the window is handed to find faces in.
#pragma once

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include "toolkit/Bitmap.h"

namespace tk {

class FontError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct FontSpec {
  int pixel_height = 11;  // the em size in pixels, without internal leading
  bool bold = false;
  auto operator<=>(const FontSpec&) const = default;
};

// The same font at `factor` times the size: text drawn at a screen's resolution, not enlarged.
inline FontSpec ScaledBy(FontSpec spec, double factor) {
  if (factor == 1.0) return spec;
  spec.pixel_height = std::max(1, static_cast<int>(std::lround(spec.pixel_height * factor)));
  return spec;
}

class Font {
 public:
  virtual ~Font() = default;
  virtual int LineHeight() const = 0;
  // Width and height of one line of UTF-8 text; the height is the line height even for "".
  virtual Size Measure(const std::string& text) const = 0;
  // One line of text as coverage (0..255 in the top byte of each pixel).
  virtual Bitmap Render(const std::string& text) const = 0;
};

// Where a window finds its fonts. Faces it returns live as long as the source.
class FontSource {
 public:
  virtual ~FontSource() = default;
  // Throws FontError naming what is missing when no face can be found.
  virtual const Font& Get(FontSpec spec) = 0;
};

}  // namespace tk
