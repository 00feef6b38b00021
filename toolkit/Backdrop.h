// Pictures that stand on the window: their own background, close to the window's colour but not quite
// (a compressed file, a 16-bit one), made exactly the window's colour so no square shows around them.
#pragma once

#include "toolkit/Bitmap.h"

namespace tk {

// Every pixel reached from the picture's border through pixels within `tolerance` (per channel) of
// its top-left corner's colour becomes `backdrop`; the shape inside is left as it is.
void PutOnBackdrop(Bitmap& picture, Color backdrop, int tolerance);

}  // namespace tk
