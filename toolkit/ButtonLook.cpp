// The push-button look in device pixels: frame, bevel and focus lines of whole device pixels, and the
// caption kept inside the focus lines.
#include "toolkit/ButtonLook.h"

#include <algorithm>
#include <cmath>

namespace tk {
namespace {

// Rings of the look, counted in lines from the outer edge.
constexpr int kDefaultFrameRings = 1;
constexpr int kBevelRings = 2;
constexpr int kFocusRing = kBevelRings;  // counted from the bevel: right inside its two lines
constexpr int kLinesOutsideTheCaption = kDefaultFrameRings + kFocusRing + 1;

Rect Inset(const Rect& r, int by) {
  return {r.left + by, r.top + by, r.width - 2 * by, r.height - 2 * by};
}

void FrameDevice(Canvas& canvas, const Rect& r, int line, Color color) {
  canvas.FillDevice({r.left, r.top, r.width, line}, color);
  canvas.FillDevice({r.left, r.Bottom() - line, r.width, line}, color);
  canvas.FillDevice({r.left, r.top, line, r.height}, color);
  canvas.FillDevice({r.Right() - line, r.top, line, r.height}, color);
}

void Bevel(Canvas& canvas, const Rect& r, int line, Color top_left, Color bottom_right) {
  canvas.FillDevice({r.left, r.top, r.width, line}, top_left);
  canvas.FillDevice({r.left, r.top, line, r.height}, top_left);
  canvas.FillDevice({r.left, r.Bottom() - line, r.width, line}, bottom_right);
  canvas.FillDevice({r.Right() - line, r.top, line, r.height}, bottom_right);
}

// Dots of one line's width with gaps as wide, cut off at the rectangle.
void DottedFrame(Canvas& canvas, const Rect& r, int line, Color color) {
  auto dot = [&](int x, int y) { canvas.FillDevice(Rect{x, y, line, line}.Intersect(r), color); };
  for (int x = r.left; x < r.Right(); x += 2 * line) {
    dot(x, r.top);
    dot(x, r.Bottom() - line);
  }
  for (int y = r.top; y < r.Bottom(); y += 2 * line) {
    dot(r.left, y);
    dot(r.Right() - line, y);
  }
}

// The smallest rectangle that holds every pixel of `coverage` with some ink; empty for none.
Rect InkOf(const Bitmap& coverage) {
  int left = coverage.Width();
  int top = coverage.Height();
  int right = 0;
  int bottom = 0;
  for (int y = 0; y < coverage.Height(); ++y) {
    for (int x = 0; x < coverage.Width(); ++x) {
      if ((coverage.At(x, y) >> 24) == 0) continue;
      left = std::min(left, x);
      top = std::min(top, y);
      right = std::max(right, x + 1);
      bottom = std::max(bottom, y + 1);
    }
  }
  if (right <= left) return {};
  return {left, top, right - left, bottom - top};
}

// At whole scales the look is the desktop's own, drawn line for line; only between them can rounding
// bring the caption onto the focus lines.
bool IsWhole(double factor) { return factor == std::floor(factor); }

// Moves `at` by the least that brings `ink` (placed at `at`) inside `room` along one axis, when it
// can fit there at all.
int KeptInside(int at, int ink_start, int ink_length, int room_start, int room_length) {
  if (ink_length > room_length) return at;
  const int start = at + ink_start;
  if (start < room_start) return at + room_start - start;
  const int overrun = start + ink_length - (room_start + room_length);
  return overrun > 0 ? at - overrun : at;
}

}  // namespace

int ButtonLineWidth(const ScreenScale& scale) {
  return std::max(1, static_cast<int>(std::lround(scale.Factor())));
}

Rect CaptionRoom(const ScreenScale& scale, const Rect& bounds) {
  return Inset(scale.ToDevice(bounds), kLinesOutsideTheCaption * ButtonLineWidth(scale));
}

Bitmap FittedCaption(FontSource& fonts, FontSpec font, double factor, const std::string& text,
                     Size room) {
  FontSpec spec = ScaledBy(font, factor);
  Bitmap caption = fonts.Get(spec).Render(text);
  while (!IsWhole(factor) && spec.pixel_height > 1) {
    const Rect ink = InkOf(caption);
    if (ink.width <= room.width && ink.height <= room.height) break;
    --spec.pixel_height;
    caption = fonts.Get(spec).Render(text);
  }
  return caption;
}

Point PaintButtonLook(Canvas& canvas, const Rect& outer, const Bitmap& caption, bool focused,
                      bool pushed) {
  const int line = ButtonLineWidth(canvas.Scale());
  const Rect device = canvas.Scale().ToDevice(outer);
  canvas.Fill(outer, colors::kButtonFace);
  // The focused button is also the default one: a black frame around the bevel.
  Rect bevel = device;
  if (focused) {
    FrameDevice(canvas, device, line, colors::kWindowText);
    bevel = Inset(device, line);
  }
  if (pushed) {
    FrameDevice(canvas, bevel, line, colors::kButtonShadow);
  } else {
    Bevel(canvas, bevel, line, colors::kButtonHighlight, colors::kButtonDarkShadow);
    Bevel(canvas, Inset(bevel, line), line, colors::kButtonFace, colors::kButtonShadow);
  }
  // Centred in device pixels (it was rendered at the screen's resolution), then moved off the focus
  // lines where rounding brought it onto them; the sunken look shifts it by a line.
  Point at{device.left + (device.width - caption.Width()) / 2,
           device.top + (device.height - caption.Height()) / 2};
  if (!IsWhole(canvas.Factor())) {
    const Rect room = CaptionRoom(canvas.Scale(), outer);
    const Rect ink = InkOf(caption);
    at.x = KeptInside(at.x, ink.left, ink.width, room.left, room.width);
    at.y = KeptInside(at.y, ink.top, ink.height, room.top, room.height);
  }
  if (pushed) at = {at.x + line, at.y + line};
  canvas.ClippedToDevice(Inset(bevel, line))
      .DrawCoverageAtDevice(caption, at, colors::kWindowText, outer);
  if (focused) DottedFrame(canvas, Inset(bevel, kFocusRing * line), line, colors::kWindowText);
  return at;
}

}  // namespace tk
