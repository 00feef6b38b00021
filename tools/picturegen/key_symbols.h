// The erase button's symbol: a hand-drawn zero crossed by one stroke.
#pragma once

#include "button_face.h"

namespace picturegen {

LegendPainter CrossedZeroSymbol();

}  // namespace picturegen
