// Label painting with the caption's rendering kept between frames.
#include "toolkit/Label.h"

namespace tk {

// Paints a filled rectangle with a caption whose coverage is rendered once and reused. Setters
// ignore an unchanged value and otherwise call Changed(). A new caption marks the coverage stale,
// while a new colour keeps it, because colour is applied only when Paint draws.
Label::Label(std::string name, Rect bounds, std::string caption, LabelStyle style)
    : Component(std::move(name), bounds), caption_(std::move(caption)), style_(style) {}

void Label::SetCaption(const std::string& caption) {
  if (caption == caption_) return;
  caption_ = caption;
  rendered_valid_ = false;
  FitToCaption();
  Changed();
}

void Label::SetTextColor(Color color) {
  if (color == style_.text_color) return;
  style_.text_color = color;
  Changed();
}

void Label::FitToCaption() {
  // Measuring needs the owner's fonts, so before attachment nothing happens; Attached() calls this
  // again.
  if (!style_.auto_size || !IsAttached()) return;
  const Size size = GetFont().Measure(caption_);
  SetBounds({Left(), Top(), size.width, size.height});
}

void Label::Paint(Canvas& canvas) const {
  canvas.Fill(Bounds(), style_.background);
  if (!rendered_valid_ || rendered_factor_ != canvas.Factor()) {
    rendered_ = GetFont(canvas.Factor()).Render(caption_);
    rendered_valid_ = true;
    rendered_factor_ = canvas.Factor();
  }
  canvas.DrawCoverage(rendered_, {Left(), Top()}, style_.text_color, Bounds());
}

}  // namespace tk
