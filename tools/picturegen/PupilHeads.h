// The pupils' buttons: yellow head silhouettes in profile, facing right.
#pragma once

#include "ButtonFace.h"

namespace picturegen {

// A girl with a ponytail.
LegendPainter GirlHead();
// A boy with short hair.
LegendPainter BoyHead();

}  // namespace picturegen
