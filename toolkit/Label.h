// A label: its rectangle filled with its colour, then its caption in one line, left-aligned, from the
// top.
#pragma once

#include <string>

#include "toolkit/Component.h"
#include "toolkit/Font.h"

namespace tk {

struct LabelStyle {
  FontSpec font;
  Color text_color = colors::kBlack;
  Color background = colors::kGreen;
  bool auto_size = false;  // the label takes its caption's size and keeps its left edge
};

class Label : public Component {
 public:
  Label(std::string name, Rect bounds, std::string caption, LabelStyle style);

  const std::string& Caption() const { return caption_; }
  void SetCaption(const std::string& caption);
  void SetTextColor(Color color);

  void Paint(Canvas& canvas) const override;

 protected:
  // An auto-sized label measures its caption with the window's fonts.
  void Attached() override { FitToCaption(); }

 private:
  const Font& GetFont(double factor = 1.0) const {
    return Owner().Fonts().Get(ScaledBy(style_.font, factor));
  }
  void FitToCaption();

  std::string caption_;
  LabelStyle style_;
  // The caption's coverage, made again only when the caption or the screen's scale changes.
  mutable Bitmap rendered_;
  mutable bool rendered_valid_ = false;
  mutable double rendered_factor_ = 1.0;
};

}  // namespace tk
