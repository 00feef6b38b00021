// Fonts by character height in pixels: Tahoma found through fontconfig, DejaVu Sans where it is missing.
#pragma once

#include <map>
#include <memory>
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

// How a bold font gets its weight where the face found does not carry it.
enum class BoldStrokes {
  kAsDrawn,    // the face is bold, or regular was asked for
  kSynthesized,  // a regular face: the renderer makes it bold
  kThickened,  // a face with a bold's widths but thin strokes: every stroke is widened
};

class Font {
 public:
  Font(const std::string& file, FontSpec spec, BoldStrokes strokes);
  ~Font();
  Font(const Font&) = delete;
  Font& operator=(const Font&) = delete;

  const std::string& File() const { return file_; }
  int LineHeight() const;
  // Width and height of one line of UTF-8 text; the height is the line height even for "".
  Size Measure(const std::string& text) const;
  // One line of text as coverage (0..255 in the top byte of each pixel).
  Bitmap Render(const std::string& text) const;

 private:
  struct Handle;
  std::string file_;
  int thickening_ = 0;  // pixels added to the right of every stroke
  std::unique_ptr<Handle> handle_;
};

class FontLibrary {
 public:
  // The one library of the process; opened fonts live until the process ends.
  static FontLibrary& Instance();

  // Throws FontError naming what is missing when neither Tahoma nor DejaVu Sans can be opened.
  const Font& Get(FontSpec spec);

 private:
  FontLibrary();
  std::string FindFile(bool bold, BoldStrokes* strokes);

  std::map<FontSpec, std::unique_ptr<Font>> fonts_;
};

}  // namespace tk
