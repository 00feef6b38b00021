// Pictures resampled to another size with a real filter, for drawing at a screen's own resolution.
#pragma once

#include "toolkit/Bitmap.h"

namespace tk {

// `source` resampled to `size` with pixman's separable convolution: a cubic filter that averages
// the source's pixels when shrinking. The edges are extended, not faded.
Bitmap Resampled(const Bitmap& source, Size size);

}  // namespace tk
