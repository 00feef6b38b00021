// A font source that needs no installed font: every character is a solid cell of a fixed size.
#pragma once

#include <map>
#include <memory>

#include "toolkit/Font.h"

class FakeFont : public tk::Font {
 public:
  explicit FakeFont(tk::FontSpec spec) : height_(spec.pixel_height) {}

  int LineHeight() const override { return height_; }
  tk::Size Measure(const std::string& text) const override {
    // Width counts bytes, so a character of several UTF-8 bytes takes several cells.
    return {static_cast<int>(text.size()) * CellWidth(), height_};
  }
  tk::Bitmap Render(const std::string& text) const override {
    if (text.empty()) return tk::Bitmap();
    const tk::Size size = Measure(text);
    return tk::Bitmap(size.width, size.height, 0xFF000000u);
  }

 private:
  // The added 1 keeps a cell from having no width at small heights; at height 16 a cell is 9 wide
  // and "abc" measures 27.
  int CellWidth() const { return height_ / 2 + 1; }

  int height_;
};

class FakeFonts : public tk::FontSource {
 public:
  const tk::Font& Get(tk::FontSpec spec) override {
    auto& font = fonts_[spec];
    // A new spec starts as a null pointer in the map. Later insertions do not move the font, so
    // returned references last as long as this source.
    if (!font) font = std::make_unique<FakeFont>(spec);
    return *font;
  }

 private:
  std::map<tk::FontSpec, std::unique_ptr<FakeFont>> fonts_;
};
