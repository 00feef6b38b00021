// The desktop's push-button look, shared by the window's push button and the buttons of message boxes.
#pragma once

#include <string>

#include "toolkit/Canvas.h"
#include "toolkit/Font.h"

namespace tk {

// The width of the look's lines in device pixels: a layout pixel at whole scales, and never less
// than one device pixel, so that no line rounds away at a scale that is not whole.
int ButtonLineWidth(const ScreenScale& scale);

// Where a caption's ink may lie on the screen (device pixels): inside the dotted focus lines,
// which a focused button draws and every button leaves room for.
Rect CaptionRoom(const ScreenScale& scale, const Rect& bounds);

// `text` in `font` at the scale, or at the largest smaller size whose ink fits `room`: a caption
// that would touch the focus lines at this scale is made smaller rather than cut or crossed.
Bitmap FittedCaption(FontSource& fonts, FontSpec font, double factor, const std::string& text,
                     Size room);

// Paints face, bevel and caption (rendered at the canvas's scale); returns where the caption went, in
// device pixels. `focused` adds the default frame and the dotted focus rectangle, `pushed` the sunken
// look.
Point PaintButtonLook(Canvas& canvas, const Rect& bounds, const Bitmap& caption, bool focused,
                      bool pushed);

}  // namespace tk
