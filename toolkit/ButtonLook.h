// The desktop's push-button look, shared by the window's push button and the buttons of message boxes.
#pragma once

#include "toolkit/Canvas.h"

namespace tk {

// Paints face, bevel and caption; returns where the caption went. `focused` adds the default frame
// and the dotted focus rectangle, `pushed` the sunken look.
Point PaintButtonLook(Canvas& canvas, const Rect& bounds, const Bitmap& caption, bool focused,
                      bool pushed);

}  // namespace tk
