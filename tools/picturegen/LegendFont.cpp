// Loading DejaVu Sans Bold through FreeType for cairo.
#include "LegendFont.h"

#include <cairo-ft.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <cstdio>
#include <cstdlib>

namespace picturegen {
namespace {

constexpr const char* kFontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

const cairo_user_data_key_t kFreeTypeFaceKey{};

void DoneFreeTypeFace(void* face) { FT_Done_Face(static_cast<FT_Face>(face)); }

cairo_font_face_t* LoadFace() {
  FT_Library library = nullptr;
  FT_Face face = nullptr;
  if (FT_Init_FreeType(&library) != 0 || FT_New_Face(library, kFontPath, 0, &face) != 0) {
    std::fprintf(stderr, "picturegen: cannot load %s (package fonts-dejavu-core)\n", kFontPath);
    std::exit(1);
  }
  cairo_font_face_t* font = cairo_ft_font_face_create_for_ft_face(face, 0);
  // Cairo may keep the face in its caches after we let go of it; the FreeType
  // face must live exactly as long.
  cairo_font_face_set_user_data(font, &kFreeTypeFaceKey, face, DoneFreeTypeFace);
  return font;
}

}  // namespace

cairo_font_face_t* LegendFontFace() {
  // Lives for the whole run, like the FreeType library beneath it.
  static cairo_font_face_t* const face = LoadFace();
  return face;
}

void UseLegendFont(cairo_t* cr, double em_size) {
  cairo_set_font_face(cr, LegendFontFace());
  cairo_set_font_size(cr, em_size);
  cairo_font_options_t* options = cairo_font_options_create();
  cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
  cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
  cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
  cairo_set_font_options(cr, options);
  cairo_font_options_destroy(options);
}

}  // namespace picturegen
