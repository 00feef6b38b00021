// Font lookup through fontconfig and glyph rendering through SDL_ttf.
#include "toolkit/Font.h"

#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <optional>

namespace tk {
namespace {

// Debian's fonts-wine keeps its Tahoma here, outside fontconfig's usual folders.
constexpr const char* kWineFontFolder = "/usr/share/wine/fonts";
constexpr const char* kPreferredFamily = "Tahoma";
constexpr const char* kFallbackFamily = "DejaVu Sans";

// Asks fontconfig for a family; returns "" unless the match really is that family.
std::string MatchFamily(FcConfig* config, const char* family, bool bold) {
  FcPattern* pattern = FcPatternCreate();
  FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family));
  FcPatternAddInteger(pattern, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
  FcPatternAddBool(pattern, FC_SCALABLE, FcTrue);
  FcConfigSubstitute(config, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result = FcResultNoMatch;
  FcPattern* match = FcFontMatch(config, pattern, &result);
  FcPatternDestroy(pattern);
  std::string file;
  FcChar8* matched_family = nullptr;
  FcChar8* matched_file = nullptr;
  if (match && FcPatternGetString(match, FC_FAMILY, 0, &matched_family) == FcResultMatch &&
      FcStrCmpIgnoreCase(matched_family, reinterpret_cast<const FcChar8*>(family)) == 0 &&
      FcPatternGetString(match, FC_FILE, 0, &matched_file) == FcResultMatch) {
    file = reinterpret_cast<const char*>(matched_file);
  }
  if (match) FcPatternDestroy(match);
  return file;
}

bool IsBoldFile(const std::string& file) {
  int weight = FC_WEIGHT_REGULAR;
  int count = 0;
  FcPattern* pattern =
      FcFreeTypeQuery(reinterpret_cast<const FcChar8*>(file.c_str()), 0, nullptr, &count);
  if (pattern) {
    FcPatternGetInteger(pattern, FC_WEIGHT, 0, &weight);
    FcPatternDestroy(pattern);
  }
  return weight >= FC_WEIGHT_DEMIBOLD;
}

// The desktop lays a line out by the font's Windows metrics (OS/2 usWinAscent and usWinDescent),
// which can differ much from the metrics SDL_ttf uses; labels take their size from them.
struct WindowsMetrics {
  double ascent_per_em;
  double descent_per_em;
};

// Reads `bytes` big-endian bytes at `at`; false when the file is shorter.
bool ReadBigEndian(std::ifstream& in, std::streamoff at, int bytes, uint32_t* value) {
  unsigned char buffer[4] = {};
  if (!in.seekg(at) || !in.read(reinterpret_cast<char*>(buffer), bytes)) return false;
  *value = 0;
  for (int i = 0; i < bytes; ++i) *value = (*value << 8) | buffer[i];
  return true;
}

// Only the table directory and two small fields are read, not the whole file.
std::optional<WindowsMetrics> ReadWindowsMetrics(const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  uint32_t tables = 0;
  if (!ReadBigEndian(in, 4, 2, &tables)) return std::nullopt;
  uint32_t head = 0;
  uint32_t os2 = 0;
  for (uint32_t i = 0; i < tables; ++i) {
    uint32_t tag = 0;
    uint32_t offset = 0;
    if (!ReadBigEndian(in, 12 + 16 * i, 4, &tag) || !ReadBigEndian(in, 12 + 16 * i + 8, 4, &offset)) {
      return std::nullopt;
    }
    if (tag == 0x68656164) head = offset;  // 'head'
    if (tag == 0x4F532F32) os2 = offset;   // 'OS/2'
  }
  uint32_t units_per_em = 0;
  uint32_t win_ascent = 0;
  uint32_t win_descent = 0;
  if (!head || !os2 || !ReadBigEndian(in, head + 18, 2, &units_per_em) || units_per_em == 0 ||
      !ReadBigEndian(in, os2 + 74, 2, &win_ascent) || !ReadBigEndian(in, os2 + 76, 2, &win_descent)) {
    return std::nullopt;
  }
  return WindowsMetrics{win_ascent / static_cast<double>(units_per_em),
                        win_descent / static_cast<double>(units_per_em)};
}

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

}  // namespace

struct Font::Handle {
  TTF_Font* font = nullptr;
  int ascent = 0;       // from the top of the line to the baseline
  int line_height = 0;
};

Font::Font(const std::string& file, FontSpec spec, BoldStrokes strokes)
    : file_(file), handle_(std::make_unique<Handle>()) {
  if (strokes == BoldStrokes::kThickened) thickening_ = std::max(1, (spec.pixel_height + 8) / 16);
  handle_->font = TTF_OpenFont(file.c_str(), spec.pixel_height);
  if (!handle_->font) throw FontError("cannot open font " + file + ": " + TTF_GetError());
  if (strokes == BoldStrokes::kSynthesized) TTF_SetFontStyle(handle_->font, TTF_STYLE_BOLD);
  handle_->ascent = TTF_FontAscent(handle_->font);
  handle_->line_height = TTF_FontHeight(handle_->font);
  if (const auto metrics = ReadWindowsMetrics(file)) {
    handle_->ascent = static_cast<int>(std::lround(metrics->ascent_per_em * spec.pixel_height));
    handle_->line_height = handle_->ascent + static_cast<int>(std::lround(metrics->descent_per_em *
                                                                           spec.pixel_height));
  }
}

Font::~Font() {
  if (handle_->font) TTF_CloseFont(handle_->font);
}

int Font::LineHeight() const { return handle_->line_height; }

Size Font::Measure(const std::string& text) const {
  int width = 0;
  int height = 0;
  if (!text.empty()) TTF_SizeUTF8(handle_->font, text.c_str(), &width, &height);
  // Thickened strokes grow into the room a bold face leaves between letters: the advance stays.
  return {width, LineHeight()};
}

Bitmap Font::Render(const std::string& text) const {
  if (text.empty()) return Bitmap();
  SDL_Surface* rendered =
      TTF_RenderUTF8_Blended(handle_->font, text.c_str(), SDL_Color{255, 255, 255, 255});
  if (!rendered) return Bitmap();
  SDL_Surface* argb = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(rendered);
  if (!argb) return Bitmap();
  // Moved down so that the baseline lies where the desktop's line layout puts it.
  const int shift = handle_->ascent - TTF_FontAscent(handle_->font);
  Bitmap coverage(argb->w, std::max(argb->h + shift, handle_->line_height));
  SDL_LockSurface(argb);
  for (int y = std::max(0, -shift); y < argb->h && y + shift < coverage.Height(); ++y) {
    const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(argb->pixels) +
                                                        y * argb->pitch);
    for (int x = 0; x < argb->w; ++x) coverage.Set(x, y + shift, row[x] & 0xFF000000u);
  }
  SDL_UnlockSurface(argb);
  SDL_FreeSurface(argb);
  return Thickened(coverage, thickening_);
}

FontLibrary& FontLibrary::Instance() {
  static FontLibrary library;
  return library;
}

FontLibrary::FontLibrary() {
  if (!TTF_WasInit() && TTF_Init() != 0) throw FontError(std::string("SDL_ttf: ") + TTF_GetError());
}

std::string FontLibrary::FindFile(bool bold, BoldStrokes* strokes) {
  // Loaded once: fontconfig's set of fonts is the slow part of the lookup.
  static FcConfig* config = [] {
    FcConfig* loaded = FcInitLoadConfigAndFonts();
    if (loaded) FcConfigAppFontAddDir(loaded, reinterpret_cast<const FcChar8*>(kWineFontFolder));
    return loaded;
  }();
  if (!config) throw FontError("fontconfig could not be initialised");
  std::string file = MatchFamily(config, kPreferredFamily, bold);
  if (file.empty()) file = MatchFamily(config, kFallbackFamily, bold);
  *strokes = BoldStrokes::kAsDrawn;
  if (bold && !file.empty() && !IsBoldFile(file)) *strokes = BoldStrokes::kSynthesized;
  // fonts-wine's Tahoma Bold has the widths of a bold face but the strokes of the regular one.
  if (bold && file.rfind(kWineFontFolder, 0) == 0) *strokes = BoldStrokes::kThickened;
  if (file.empty()) {
    throw FontError(std::string("font missing: neither ") + kPreferredFamily + " nor " +
                    kFallbackFamily + " was found (install fonts-wine or fonts-dejavu-core)");
  }
  return file;
}

const Font& FontLibrary::Get(FontSpec spec) {
  auto found = fonts_.find(spec);
  if (found != fonts_.end()) return *found->second;
  BoldStrokes strokes = BoldStrokes::kAsDrawn;
  const std::string file = FindFile(spec.bold, &strokes);
  auto font = std::make_unique<Font>(file, spec, strokes);
  return *fonts_.emplace(spec, std::move(font)).first->second;
}

}  // namespace tk
