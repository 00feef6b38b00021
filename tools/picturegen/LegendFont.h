// DejaVu Sans Bold, loaded from its file: legends never depend on other fonts.
#pragma once

#include <cairo.h>

namespace picturegen {

// The font face of every legend and digit; loaded once, exits with a message
// when the font file is missing.
cairo_font_face_t* LegendFontFace();

// Selects the legend font at `em_size` pixels with fixed rendering options.
void UseLegendFont(cairo_t* cr, double em_size);

}  // namespace picturegen
