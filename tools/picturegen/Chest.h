// The treasure chest that the smileys drop into.
#pragma once

#include "Drawing.h"

namespace picturegen {

// An ornate bronze-gold chest set with blue stones, on green, with a black
// slot in the top of its lid at columns 27 … 94, rows 3 … 6; rows 89 and
// below are plain green.
DrawFunction ChestDrawing();

}  // namespace picturegen
