// Reading a focused push button off the screen's pixels: its frame and bevel on each side, its two
// pairs of dotted focus lines, and where the caption's ink lies between them.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <vector>

namespace button_look {

// A pixel of the screen as 0xRRGGBB.
using PixelAt = std::function<uint32_t(int x, int y)>;

struct DeviceRect {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
  int Right() const { return left + width; }
  int Bottom() const { return top + height; }
};

constexpr uint32_t kBlack = 0x000000;
constexpr uint32_t kFace = 0xF0F0F0;
constexpr uint32_t kShadow = 0xA0A0A0;
constexpr uint32_t kHighlight = 0xFFFFFF;
constexpr uint32_t kDarkShadow = 0x696969;

// A band of whole lines, first to last inclusive.
struct Band {
  int first = 0;
  int last = 0;
};

// Whether a line of pixels (a row or a column across the button) holds a dotted line: dots of
// black as long as the face-coloured gaps between them, the same all along. Only the first and last
// runs may differ, where the dots meet the other focus lines. Caption ink on the line breaks it.
inline bool IsDotted(const std::vector<uint32_t>& line) {
  std::vector<int> dots;
  std::vector<int> gaps;
  size_t i = 0;
  // The default frame at each end is no dot; nor is what lies between it and the first dot.
  while (i < line.size() && line[i] == kBlack) ++i;
  size_t end = line.size();
  while (end > i && line[end - 1] == kBlack) --end;
  while (i < end && line[i] != kBlack) ++i;
  while (end > i && line[end - 1] != kBlack) --end;
  while (i < end) {
    const uint32_t colour = line[i];
    size_t run = i;
    while (run < end && line[run] == colour) ++run;
    if (colour == kBlack) {
      dots.push_back(static_cast<int>(run - i));
    } else if (colour == kFace) {
      gaps.push_back(static_cast<int>(run - i));
    } else {
      return false;
    }
    i = run;
  }
  if (dots.size() < 4) return false;
  const int dot = dots[1];
  for (size_t k = 1; k + 1 < dots.size(); ++k) {
    if (dots[k] != dot) return false;
  }
  for (size_t k = 1; k + 1 < gaps.size(); ++k) {
    if (gaps[k] != dot) return false;
  }
  return true;
}

// The bands of dotted lines among `count` lines, in order.
inline std::vector<Band> DottedBands(int count, const std::function<std::vector<uint32_t>(int)>& line) {
  std::vector<Band> bands;
  for (int k = 0; k < count; ++k) {
    if (!IsDotted(line(k))) continue;
    if (!bands.empty() && bands.back().last == k - 1) {
      bands.back().last = k;
    } else {
      bands.push_back({k, k});
    }
  }
  return bands;
}

// The focus lines are the outermost dotted bands: a caption drawn in whole pixels may have a column
// of ink and face in turn, which reads as dotted too, and lies between them.
inline std::vector<Band> FocusLineBands(int count,
                                        const std::function<std::vector<uint32_t>(int)>& line) {
  std::vector<Band> bands = DottedBands(count, line);
  if (bands.size() > 2) bands = {bands.front(), bands.back()};
  return bands;
}

// Scanning inward from one edge: the black default frame, then the bevel's outer colour.
inline void ExpectFrameAndBevel(const std::vector<uint32_t>& inward, uint32_t bevel, const char* side) {
  size_t i = 0;
  while (i < inward.size() && inward[i] == kBlack) ++i;
  EXPECT_GE(i, 1u) << "no frame line on the " << side;
  ASSERT_LT(i, inward.size()) << side;
  EXPECT_EQ(inward[i], bevel) << "no bevel line on the " << side;
}

// The look that every scale must keep: a frame and a bevel line on all four sides, two dotted focus
// lines across and two down, unbroken by the caption, and the caption's ink between them, filling
// most of the room they leave.
inline void ExpectSoundButtonLook(const PixelAt& pixel, const DeviceRect& button) {
  auto row = [&](int y) {
    std::vector<uint32_t> line;
    for (int x = button.left; x < button.Right(); ++x) line.push_back(pixel(x, y));
    return line;
  };
  auto column = [&](int x) {
    std::vector<uint32_t> line;
    for (int y = button.top; y < button.Bottom(); ++y) line.push_back(pixel(x, y));
    return line;
  };
  auto reversed = [](std::vector<uint32_t> line) {
    return std::vector<uint32_t>(line.rbegin(), line.rend());
  };
  const int middle_x = button.left + button.width / 2;
  const int middle_y = button.top + button.height / 2;
  ExpectFrameAndBevel(column(middle_x), kHighlight, "top");
  ExpectFrameAndBevel(reversed(column(middle_x)), kDarkShadow, "bottom");
  ExpectFrameAndBevel(row(middle_y), kHighlight, "left");
  ExpectFrameAndBevel(reversed(row(middle_y)), kDarkShadow, "right");

  const std::vector<Band> across =
      FocusLineBands(button.height, [&](int k) { return row(button.top + k); });
  const std::vector<Band> down =
      FocusLineBands(button.width, [&](int k) { return column(button.left + k); });
  ASSERT_EQ(across.size(), 2u) << "dotted focus lines across, whole and apart from the caption";
  ASSERT_EQ(down.size(), 2u) << "dotted focus lines down, whole and apart from the caption";

  // The ink: whatever is not the face between the focus lines.
  int top = button.height;
  int bottom = -1;
  int left = button.width;
  int right = -1;
  for (int y = across[0].last + 1; y < across[1].first; ++y) {
    for (int x = down[0].last + 1; x < down[1].first; ++x) {
      if (pixel(button.left + x, button.top + y) == kFace) continue;
      top = std::min(top, y);
      bottom = std::max(bottom, y);
      left = std::min(left, x);
      right = std::max(right, x);
    }
  }
  ASSERT_GE(bottom, top) << "no caption";
  const int room = across[1].first - across[0].last - 1;
  EXPECT_GE(10 * (bottom - top + 1), 6 * room) << "a caption far smaller than its room";
  // Only the bevel's inner line between the bevel and the focus lines: the caption stays inside them.
  for (int x = down[0].first; x <= down[1].last; ++x) {
    EXPECT_EQ(pixel(button.left + x, button.top + across[0].first - 1), kFace) << "above, at " << x;
    EXPECT_EQ(pixel(button.left + x, button.top + across[1].last + 1), kShadow) << "below, at " << x;
  }
}

// A small caption drawn in whole pixels: between the focus lines every pixel is the face or the black
// of the ink, none the grey of smoothing.
inline void ExpectCrispCaption(const PixelAt& pixel, const DeviceRect& button) {
  const std::vector<Band> across = FocusLineBands(button.height, [&](int k) {
    std::vector<uint32_t> line;
    for (int x = button.left; x < button.Right(); ++x) line.push_back(pixel(x, button.top + k));
    return line;
  });
  const std::vector<Band> down = FocusLineBands(button.width, [&](int k) {
    std::vector<uint32_t> line;
    for (int y = button.top; y < button.Bottom(); ++y) line.push_back(pixel(button.left + k, y));
    return line;
  });
  ASSERT_EQ(across.size(), 2u);
  ASSERT_EQ(down.size(), 2u);
  int smoothed = 0;
  for (int y = across[0].last + 1; y < across[1].first; ++y) {
    for (int x = down[0].last + 1; x < down[1].first; ++x) {
      const uint32_t colour = pixel(button.left + x, button.top + y);
      if (colour != kFace && colour != kBlack) ++smoothed;
    }
  }
  EXPECT_EQ(smoothed, 0) << "pixels of the caption neither ink nor face: a blurred caption";
}

}  // namespace button_look
