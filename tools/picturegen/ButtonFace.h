// The button style of every key and picture button: a raised, grainy slab.
#pragma once

#include <cstdint>
#include <functional>

#include "Drawing.h"

namespace picturegen {

inline constexpr unsigned kLegendYellow = 0xF2F056;

// Draws the legend or symbol into the face of a finished slab.
using LegendPainter = std::function<void(cairo_t* cr, const Box& face)>;

// The face of a button picture of the given size: the slab inside its bevels.
Box ButtonFaceBox(int width, int height);

// A button picture: the slab, grained with `grain_seed`, then the legend.
DrawFunction ButtonDrawing(std::uint32_t grain_seed, LegendPainter legend);

}  // namespace picturegen
