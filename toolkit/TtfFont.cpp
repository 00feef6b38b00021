// Glyph rendering through SDL_ttf, with the baseline where the desktop's line layout puts it.
#include "toolkit/TtfFont.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace tk {
namespace {

// Below this em size smoothed glyphs blur into a grey smudge (the exit button's caption on a small
// screen is five pixels high): such text is drawn in whole pixels, hinted for them by the font's own
// instructions, as the desktop draws its small captions.
constexpr int kSmallestSmoothedEm = 9;

// Widens every stroke by `by` pixels to the right: each pixel takes the strongest coverage of
// itself and the `by` pixels to its left.
Bitmap Thickened(const Bitmap& coverage, int by) {
  if (by == 0 || coverage.Empty()) return coverage;
  Bitmap wider(coverage.Width() + by, coverage.Height());
  for (int y = 0; y < coverage.Height(); ++y) {
    for (int x = 0; x < wider.Width(); ++x) {
      uint32_t strongest = 0;
      for (int from = std::max(0, x - by); from <= std::min(x, coverage.Width() - 1); ++from) {
        strongest = std::max(strongest, coverage.At(from, y));
      }
      wider.Set(x, y, strongest);
    }
  }
  return wider;
}

// A text that cannot be drawn costs its own pixels, never the frame: the reason goes to standard error.
void ReportTextLeftOut(const std::string& text, const char* doing) {
  std::fprintf(stderr, "cannot %s the text \"%s\", left out: SDL_ttf: %s\n", doing, text.c_str(),
               TTF_GetError());
}

// SDL_ttf's whole-pixel drawing holds one byte a pixel: 0 where there is no ink. Its ink becomes full
// white coverage, as the smoothed drawing gives at its strongest.
void CopyWholePixelRows(const uint8_t* from, int pitch, int width, int rows, const PixelView& target,
                        int to_row) {
  for (int y = 0; y < rows; ++y) {
    uint32_t* row = target.Row(to_row + y);
    for (int x = 0; x < width; ++x) row[x] = from[y * pitch + x] != 0 ? 0xFFFFFFFFu : 0;
  }
}

// Copies `rows` rows of SDL_ttf's drawing, from `first_row` on, into `target` at row `to_row`; false
// when SDL cannot read or convert them.
bool CopyRows(SDL_Surface* rendered, int first_row, int rows, const PixelView& target, int to_row) {
  if (SDL_LockSurface(rendered) != 0) return false;
  const uint8_t* from = static_cast<const uint8_t*>(rendered->pixels) + first_row * rendered->pitch;
  bool copied = true;
  if (rendered->format->BytesPerPixel == 1) {
    CopyWholePixelRows(from, rendered->pitch, rendered->w, rows, target, to_row);
  } else {
    copied = SDL_ConvertPixels(rendered->w, rows, rendered->format->format, from, rendered->pitch,
                               SDL_PIXELFORMAT_ARGB8888, target.Row(to_row), target.stride * 4) == 0;
  }
  SDL_UnlockSurface(rendered);
  return copied;
}

}  // namespace

struct TtfFont::Handle {
  TTF_Font* font = nullptr;
  int ascent = 0;  // from the top of the line to the baseline
  int line_height = 0;
};

TtfFont::TtfFont(const std::string& file, FontSpec spec, BoldStrokes strokes,
                 const WindowsMetrics* metrics)
    : handle_(std::make_unique<Handle>()) {
  if (strokes == BoldStrokes::kThickened) {
    thickening_ = std::max(1, (spec.pixel_height + 8) / 16);
  }
  handle_->font = TTF_OpenFont(file.c_str(), spec.pixel_height);
  if (!handle_->font) {
    throw FontError("cannot open font " + file + ": " + TTF_GetError());
  }
  if (strokes == BoldStrokes::kSynthesized) {
    TTF_SetFontStyle(handle_->font, TTF_STYLE_BOLD);
  }
  whole_pixels_ = spec.pixel_height < kSmallestSmoothedEm;
  if (whole_pixels_) TTF_SetFontHinting(handle_->font, TTF_HINTING_MONO);
  handle_->ascent = TTF_FontAscent(handle_->font);
  handle_->line_height = TTF_FontHeight(handle_->font);
  if (metrics) {
    handle_->ascent = static_cast<int>(std::lround(metrics->ascent_per_em * spec.pixel_height));
    handle_->line_height =
        handle_->ascent + static_cast<int>(std::lround(metrics->descent_per_em * spec.pixel_height));
  }
}

TtfFont::~TtfFont() {
  if (handle_->font) TTF_CloseFont(handle_->font);
}

int TtfFont::LineHeight() const { return handle_->line_height; }

Size TtfFont::Measure(const std::string& text) const {
  int width = 0;
  int height = 0;
  if (!text.empty() && TTF_SizeUTF8(handle_->font, text.c_str(), &width, &height) != 0) {
    ReportTextLeftOut(text, "measure");
    width = 0;
  }
  // Thickened strokes grow into the room a bold face leaves between letters: the advance stays.
  return {width, LineHeight()};
}

Bitmap TtfFont::Render(const std::string& text) const {
  if (text.empty()) return Bitmap();
  constexpr SDL_Color kWhite{255, 255, 255, 255};
  SDL_Surface* rendered = whole_pixels_ ? TTF_RenderUTF8_Solid(handle_->font, text.c_str(), kWhite)
                                        : TTF_RenderUTF8_Blended(handle_->font, text.c_str(), kWhite);
  if (!rendered) {
    ReportTextLeftOut(text, "draw");
    return Bitmap();
  }
  // Moved down so that the baseline lies where the desktop's line layout puts it.
  const int shift = handle_->ascent - TTF_FontAscent(handle_->font);
  Bitmap coverage(rendered->w, std::max(rendered->h + shift, handle_->line_height));
  const int first_row = std::max(0, -shift);
  const int rows = std::min(rendered->h, coverage.Height() - shift) - first_row;
  if (rows > 0 && !CopyRows(rendered, first_row, rows, coverage.View(), first_row + shift)) {
    ReportTextLeftOut(text, "copy the drawing of");
    SDL_FreeSurface(rendered);
    return Bitmap();
  }
  SDL_FreeSurface(rendered);
  return Thickened(coverage, thickening_);
}

}  // namespace tk
