// The desktop's push-button look, shared by the window's push button and the buttons of message boxes.
#pragma once

#include "toolkit/Canvas.h"

namespace tk {

// Paints face, bevel and caption (rendered at the canvas's scale); returns where the caption went, in
// device pixels. `focused` adds the default frame and the dotted focus rectangle, `pushed` the sunken
// look.
Point PaintButtonLook(Canvas& canvas, const Rect& bounds, const Bitmap& caption, bool focused,
                      bool pushed);

}  // namespace tk
