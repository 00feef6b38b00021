// The eleven reward smileys, each a face a child tells apart at a glance.
#pragma once

#include "Drawing.h"

namespace picturegen {

inline constexpr int kSmileyCount = 11;

// Smiley `number` (1 … 11) on its green square.
DrawFunction SmileyDrawing(int number);

}  // namespace picturegen
