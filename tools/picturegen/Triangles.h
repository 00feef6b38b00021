// Yellow triangles pointing at the rows, the column and the continue button.
#pragma once

#include "Drawing.h"

namespace picturegen {

enum class Pointing { kRight, kDown, kUp };

// A solid yellow triangle filling most of its green square.
DrawFunction TriangleDrawing(Pointing direction);

// The smaller column pointer: a yellow triangle pointing up, on green.
DrawFunction ColumnPointerDrawing();

}  // namespace picturegen
