// The pressed look of a button: the very same picture, darker.
#pragma once

#include "Image.h"

namespace picturegen {

// Mean brightness of a pressed picture as a share of the button's own.
inline constexpr double kPressedBrightness = 0.575;

// Darkens every channel through one tone curve, so nothing moves and the
// bright legend keeps more of its light than the face does; the curve is
// chosen so the mean brightness ends at kPressedBrightness of the original.
Image PressedLook(const Image& button);

}  // namespace picturegen
