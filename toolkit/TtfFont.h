// A font face opened from a file through SDL_ttf, laid out by the face's Windows metrics.
#pragma once

#include <memory>
#include <string>

#include "toolkit/Font.h"

namespace tk {

// How a bold font gets its weight where the face found does not carry it.
enum class BoldStrokes {
  kAsDrawn,      // the face is bold, or regular was asked for
  kSynthesized,  // a regular face: the renderer makes it bold
  kThickened,    // a face with a bold's widths but thin strokes: every stroke is widened
};

// The desktop lays a line out by the font's Windows metrics (OS/2 usWinAscent and usWinDescent),
// which can differ much from the metrics SDL_ttf uses; labels take their size from them.
struct WindowsMetrics {
  double ascent_per_em = 0;
  double descent_per_em = 0;
};

class TtfFont : public Font {
 public:
  // `metrics`: the face's Windows metrics where it has them, else SDL_ttf's own are used.
  TtfFont(const std::string& file, FontSpec spec, BoldStrokes strokes, const WindowsMetrics* metrics);
  ~TtfFont() override;
  TtfFont(const TtfFont&) = delete;
  TtfFont& operator=(const TtfFont&) = delete;

  int LineHeight() const override;
  Size Measure(const std::string& text) const override;
  Bitmap Render(const std::string& text) const override;

 private:
  struct Handle;
  int thickening_ = 0;         // pixels added to the right of every stroke
  bool whole_pixels_ = false;  // drawn unsmoothed: a size too small for smoothing
  std::unique_ptr<Handle> handle_;
};

}  // namespace tk
