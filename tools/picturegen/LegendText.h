// Legends of words and digits, centred on a button face in the legend yellow.
#pragma once

#include <string>
#include <vector>

#include "ButtonFace.h"

namespace picturegen {

// The legend `text` at the size that lets the widest of `family` fit a face of
// `face_width` pixels, so buttons that stand together share one letter size.
LegendPainter WordLegend(std::string text, std::vector<std::string> family, double face_width);

// One digit of a key, as large as the key's face allows.
LegendPainter DigitLegend(int digit);

}  // namespace picturegen
