// The erase button's symbol: a hand-drawn zero crossed by one stroke.
#pragma once

#include "ButtonFace.h"

namespace picturegen {

LegendPainter CrossedZeroSymbol();

}  // namespace picturegen
