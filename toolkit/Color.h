// Colours and the 32-bit pixel form (0x00RRGGBB) in which every bitmap of the toolkit is kept.
#pragma once

#include <cstdint>

namespace tk {

struct Color {
  uint8_t r = 0;
  uint8_t g = 0;
  uint8_t b = 0;

  static constexpr Color FromRgb(uint32_t rgb) {
    return {static_cast<uint8_t>(rgb >> 16), static_cast<uint8_t>(rgb >> 8), static_cast<uint8_t>(rgb)};
  }
  static constexpr Color FromPixel(uint32_t pixel) { return FromRgb(pixel & 0xFFFFFF); }
  constexpr uint32_t ToPixel() const { return (uint32_t{r} << 16) | (uint32_t{g} << 8) | uint32_t{b}; }
  constexpr bool operator==(const Color&) const = default;
};

namespace colors {
inline constexpr Color kBlack = Color::FromRgb(0x000000);
inline constexpr Color kWhite = Color::FromRgb(0xFFFFFF);
inline constexpr Color kGreen = Color::FromRgb(0x008000);
inline constexpr Color kSilver = Color::FromRgb(0xC0C0C0);
inline constexpr Color kNavy = Color::FromRgb(0x000080);
inline constexpr Color kPurple = Color::FromRgb(0x800080);
inline constexpr Color kRed = Color::FromRgb(0xFF0000);
inline constexpr Color kYellow = Color::FromRgb(0xFFFF00);
// The desktop's own colours, at their usual defaults.
inline constexpr Color kWindow = Color::FromRgb(0xFFFFFF);
inline constexpr Color kButtonFace = Color::FromRgb(0xF0F0F0);
inline constexpr Color kButtonShadow = Color::FromRgb(0xA0A0A0);
inline constexpr Color kButtonDarkShadow = Color::FromRgb(0x696969);
inline constexpr Color kButtonHighlight = Color::FromRgb(0xFFFFFF);
inline constexpr Color kWindowText = Color::FromRgb(0x000000);
}  // namespace colors

}  // namespace tk
