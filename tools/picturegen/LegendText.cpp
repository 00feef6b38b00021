// Sizing and centring of the text legends.
#include "LegendText.h"

#include <algorithm>

#include "CairoBridge.h"
#include "LegendFont.h"

namespace picturegen {
namespace {

// Letters no taller than this share of the face: big, with air above and below.
constexpr double kCapShareOfFace = 0.62;
constexpr double kSideMargin = 12;
// Bold capitals of DejaVu Sans run wide; narrowing them a little keeps the
// long words tall.
constexpr double kWordNarrowing = 0.86;
constexpr double kDigitCapShareOfFace = 0.70;

// Measured on the Cyrillic capital En, which has a flat top and foot.
double CapHeight(cairo_t* cr) {
  cairo_text_extents_t extents;
  cairo_text_extents(cr, "Н", &extents);
  return extents.height;
}

// Sets the font so that its capitals are `cap_height` tall and its glyphs
// `narrowing` as wide as usual.
void UseFontWithCapHeight(cairo_t* cr, double cap_height, double narrowing) {
  UseLegendFont(cr, 100);
  const double em = 100 * cap_height / CapHeight(cr);
  cairo_matrix_t matrix;
  cairo_matrix_init_scale(&matrix, em * narrowing, em);
  cairo_set_font_matrix(cr, &matrix);
}

double TextWidth(cairo_t* cr, const std::string& text) {
  cairo_text_extents_t extents;
  cairo_text_extents(cr, text.c_str(), &extents);
  return extents.width;
}

// Ink-centred across, capital-centred up and down: a descender (the tail of
// Щ) hangs below the line instead of lifting the word.
void DrawCentred(cairo_t* cr, const std::string& text, const Box& face, double cap_height) {
  cairo_text_extents_t extents;
  cairo_text_extents(cr, text.c_str(), &extents);
  const double x = face.CenterX() - extents.width / 2 - extents.x_bearing;
  const double baseline = face.CenterY() + cap_height / 2;
  cairo_move_to(cr, x, baseline);
  cairo_text_path(cr, text.c_str());
  SetSourceHex(cr, kLegendYellow);
  cairo_fill(cr);
}

}  // namespace

LegendPainter WordLegend(std::string text, std::vector<std::string> family, double face_width) {
  return [text, family, face_width](cairo_t* cr, const Box& face) {
    double cap_height = face.Height() * kCapShareOfFace;
    UseFontWithCapHeight(cr, cap_height, kWordNarrowing);
    double widest = 0;
    for (const std::string& word : family) {
      widest = std::max(widest, TextWidth(cr, word));
    }
    const double room = face_width - 2 * kSideMargin;
    if (widest > room) {
      cap_height *= room / widest;
      UseFontWithCapHeight(cr, cap_height, kWordNarrowing);
    }
    DrawCentred(cr, text, face, cap_height);
  };
}

LegendPainter DigitLegend(int digit) {
  return [digit](cairo_t* cr, const Box& face) {
    const double cap_height = face.Height() * kDigitCapShareOfFace;
    UseFontWithCapHeight(cr, cap_height, 1.0);
    DrawCentred(cr, std::to_string(digit), face, cap_height);
  };
}

}  // namespace picturegen
