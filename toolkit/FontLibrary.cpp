// Font lookup through fontconfig and the faces' Windows metrics through FreeType.
#include "toolkit/FontLibrary.h"

#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_TRUETYPE_TABLES_H

#include <optional>

#include "toolkit/Check.h"

namespace tk {
namespace {

// Debian's fonts-wine keeps its Tahoma here, outside fontconfig's usual folders.
constexpr const char* kWineFontFolder = "/usr/share/wine/fonts";
constexpr const char* kPreferredFamily = "Tahoma";
constexpr const char* kFallbackFamily = "DejaVu Sans";

const FcChar8* FcText(const char* text) { return reinterpret_cast<const FcChar8*>(text); }

// Asks fontconfig for a family; returns "" unless the match really is that family.
std::string MatchFamily(FcConfig* config, const char* family, bool bold) {
  FcPattern* pattern = FcPatternCreate();
  FcPatternAddString(pattern, FC_FAMILY, FcText(family));
  FcPatternAddInteger(pattern, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
  FcPatternAddBool(pattern, FC_SCALABLE, FcTrue);
  // Both substitutions must run before FcFontMatch: they apply the configuration's rules and fill
  // in what the pattern leaves open.
  FcConfigSubstitute(config, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result = FcResultNoMatch;
  FcPattern* match = FcFontMatch(config, pattern, &result);
  FcPatternDestroy(pattern);
  std::string file;
  FcChar8* matched_family = nullptr;
  FcChar8* matched_file = nullptr;
  // FcFontMatch answers with the nearest font even when the family is absent, so the name is
  // compared: a request for Tahoma answered with DejaVu Sans leaves `file` empty.
  if (match && FcPatternGetString(match, FC_FAMILY, 0, &matched_family) == FcResultMatch &&
      FcStrCmpIgnoreCase(matched_family, FcText(family)) == 0 &&
      FcPatternGetString(match, FC_FILE, 0, &matched_file) == FcResultMatch) {
    // Copied here because the string belongs to `match`, which is destroyed below.
    file = reinterpret_cast<const char*>(matched_file);
  }
  if (match) FcPatternDestroy(match);
  return file;
}

// Reads the weight from the file's first face, since a request for bold can be answered with a
// regular file of the same family. A file that cannot be read counts as regular.
bool IsBoldFile(const std::string& file) {
  int weight = FC_WEIGHT_REGULAR;
  int count = 0;
  FcPattern* pattern = FcFreeTypeQuery(FcText(file.c_str()), 0, nullptr, &count);
  if (pattern) {
    FcPatternGetInteger(pattern, FC_WEIGHT, 0, &weight);
    FcPatternDestroy(pattern);
  }
  return weight >= FC_WEIGHT_DEMIBOLD;
}

// Gives the metrics as fractions of the em, independent of pixel height: 1536 units in an em of
// 2048 give 0.75. The result is empty without FreeType, a face that opens or an OS/2 table.
std::optional<WindowsMetrics> ReadWindowsMetrics(FT_Library freetype, const std::string& file) {
  FT_Face face = nullptr;
  if (!freetype || FT_New_Face(freetype, file.c_str(), 0, &face) != 0) return std::nullopt;
  std::optional<WindowsMetrics> metrics;
  const auto* os2 = static_cast<const TT_OS2*>(FT_Get_Sfnt_Table(face, FT_SFNT_OS2));
  if (os2 && face->units_per_EM != 0) {
    const double em = face->units_per_EM;
    // The values are taken before FT_Done_Face, which frees the table behind `os2`.
    metrics = WindowsMetrics{os2->usWinAscent / em, os2->usWinDescent / em};
  }
  FT_Done_Face(face);
  return metrics;
}

}  // namespace

struct FontLibrary::Libraries {
  FcConfig* fontconfig = nullptr;  // loaded on the first lookup: the slow part of it
  FT_Library freetype = nullptr;
};

FontLibrary::FontLibrary() : libraries_(std::make_unique<Libraries>()) {
  if (TTF_Init() != 0) throw FontError(std::string("SDL_ttf: ") + TTF_GetError());
  // Without FreeType only the Windows metrics are lost: Get then passes null for them.
  if (FT_Init_FreeType(&libraries_->freetype) != 0) libraries_->freetype = nullptr;
}

FontLibrary::~FontLibrary() {
  fonts_.clear();  // the faces close before SDL_ttf does
  if (libraries_->freetype) FT_Done_FreeType(libraries_->freetype);
  if (libraries_->fontconfig) FcConfigDestroy(libraries_->fontconfig);
  TTF_Quit();
}

// A configuration that fails to load leaves the handle null, so the next call tries again.
// `strokes` is written only once a file is found.
std::string FontLibrary::FindFile(bool bold, BoldStrokes* strokes) {
  if (!libraries_->fontconfig) {
    libraries_->fontconfig = FcInitLoadConfigAndFonts();
    if (!libraries_->fontconfig) throw FontError("fontconfig could not be initialised");
    FcConfigAppFontAddDir(libraries_->fontconfig, FcText(kWineFontFolder));
  }
  std::string file = MatchFamily(libraries_->fontconfig, kPreferredFamily, bold);
  if (file.empty()) file = MatchFamily(libraries_->fontconfig, kFallbackFamily, bold);
  if (file.empty()) {
    throw FontError(std::string("font missing: neither ") + kPreferredFamily + " nor " +
                    kFallbackFamily + " was found (install fonts-wine or fonts-dejavu-core)");
  }
  *strokes = BoldStrokes::kAsDrawn;
  // The folder test below comes second and wins: a bold request met from the Wine folder ends as
  // kThickened whatever weight the file reports.
  if (bold && !IsBoldFile(file)) *strokes = BoldStrokes::kSynthesized;
  // fonts-wine's Tahoma Bold has the widths of a bold face but the strokes of the regular one.
  if (bold && file.rfind(kWineFontFolder, 0) == 0) *strokes = BoldStrokes::kThickened;
  return file;
}

void FontLibrary::HandOver(std::thread::id thread) {
  TK_CHECK(owner_.load() == std::this_thread::get_id(),
           "only the thread that owns the fonts hands them over");
  // From here on the calling thread fails the check in Get. The atomic store also makes its
  // earlier changes to the cache visible to the new owner.
  owner_ = thread;
}

// Caches by height and boldness, so 11 regular and 11 bold are two entries with a file lookup
// each. If the lookup or the construction throws, nothing is stored. References survive later
// insertions because the map holds pointers.
const Font& FontLibrary::Get(FontSpec spec) {
  TK_CHECK(owner_.load() == std::this_thread::get_id(),
           "fonts asked for on a thread that does not own them: hand them over first");
  auto found = fonts_.find(spec);
  if (found != fonts_.end()) return *found->second;
  BoldStrokes strokes = BoldStrokes::kAsDrawn;
  const std::string file = FindFile(spec.bold, &strokes);
  const std::optional<WindowsMetrics> metrics = ReadWindowsMetrics(libraries_->freetype, file);
  // The pointer refers to a local, so it is good only during the constructor call.
  auto font = std::make_unique<TtfFont>(file, spec, strokes, metrics ? &*metrics : nullptr);
  return *fonts_.emplace(spec, std::move(font)).first->second;
}

}  // namespace tk
