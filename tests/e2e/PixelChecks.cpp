// Pixel measures over screenshot regions.
#include "tests/e2e/PixelChecks.h"

#include <algorithm>
#include <cstdlib>
#include <stdexcept>

#include "tests/e2e/Layout.h"

namespace e2e {
namespace {

// Measures how close the pixels of a screenshot region come to a colour, as counts, shares,
// brightness or column ranges. The region measures go through ForEachPixel, which throws on an
// empty region or one that leaves the image, and most of them rest on Near, which compares channel
// by channel. StraysOnGrid instead samples the whole image at intervals.
template <class Visit>
void ForEachPixel(const Image& image, Rect region, Visit visit) {
  if (!image.Contains(region) || region.width <= 0 || region.height <= 0) {
    throw std::out_of_range("region outside the screenshot");
  }
  for (int y = region.top; y < region.Bottom(); ++y) {
    for (int x = region.left; x < region.Right(); ++x) visit(image.At({x, y}));
  }
}

}  // namespace

bool Near(Rgb a, Rgb b, int tolerance) {
  // The tolerance is inclusive and holds for each channel on its own: 40 off in all three still
  // passes a tolerance of 40.
  return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
         std::abs(a.b - b.b) <= tolerance;
}

double Brightness(Rgb colour) { return (colour.r + colour.g + colour.b) / 3.0; }

double MeanBrightness(const Image& image, Rect region) {
  double sum = 0;
  ForEachPixel(image, region, [&](Rgb pixel) { sum += Brightness(pixel); });
  // An empty region has already thrown above, so the area is not zero.
  return sum / (static_cast<double>(region.width) * region.height);
}

int CountNear(const Image& image, Rect region, Rgb colour, int tolerance) {
  int count = 0;
  ForEachPixel(image, region, [&](Rgb pixel) { count += Near(pixel, colour, tolerance); });
  return count;
}

double ShareNear(const Image& image, Rect region, Rgb colour, int tolerance) {
  return CountNear(image, region, colour, tolerance) /
         (static_cast<double>(region.width) * region.height);
}

bool CoversBackground(const Image& image, Rect region, Rgb background) {
  // Loose enough for edges blended by scaling; the drawings' darkest greens are far beyond it.
  constexpr int kTolerance = 40;
  constexpr double kMostBackgroundAllowed = 0.05;
  // In a 57x57 region of 3249 pixels, 162 background pixels pass and 163 do not.
  return ShareNear(image, region, background, kTolerance) < kMostBackgroundAllowed;
}

std::ostream& operator<<(std::ostream& out, const Stray& stray) {
  return out << stray.seen << " at " << stray.at;
}

std::vector<Stray> StraysOnGrid(const Image& image, int step, Rgb expected, int tolerance,
                                const std::vector<Rect>& exclusions) {
  std::vector<Stray> strays;
  const Size size = image.GetSize();
  // Sampling starts at the top-left corner and the step must be positive, or the loops would not
  // advance. Strays smaller than the step can fall between samples.
  for (int y = 0; y < size.height; y += step) {
    for (int x = 0; x < size.width; x += step) {
      const Point at{x, y};
      const bool excluded = std::any_of(exclusions.begin(), exclusions.end(),
                                        [at](const Rect& r) { return r.Contains(at); });
      if (!excluded && !Near(image.At(at), expected, tolerance)) strays.push_back({at, image.At(at)});
    }
  }
  return strays;
}

bool ShowsGreenMiddle(const Image& screen) {
  const Size size = screen.GetSize();
  // A 40x40 square about the centre, from (620, 340) on a 1280x720 screen. A screen under 40
  // pixels either way makes the measure throw.
  const Rect middle{size.width / 2 - 20, size.height / 2 - 20, 40, 40};
  // Exact comparison works because 1600 / 1600 is exactly 1; one pixel off the green makes it
  // false.
  return ShareNear(screen, middle, kWindowGreen, /*tolerance=*/2) == 1.0;
}

std::pair<int, int> ColumnsWith(const Image& screen, Rect region, Rgb colour) {
  // Start values that cross over, so a region without the colour returns first greater than last:
  // for columns 10 to 14 that is {15, 9}.
  int first = region.Right();
  int last = region.left - 1;
  for (int x = region.left; x < region.Right(); ++x) {
    // Measures a strip one pixel wide; a single matching pixel is enough for the column to count.
    if (CountNear(screen, {x, region.top, 1, region.height}, colour, /*tolerance=*/40) == 0) continue;
    first = std::min(first, x);
    // Columns are visited left to right, so the latest match is the last one. Gaps between matches
    // do not show in the result.
    last = x;
  }
  return {first, last};
}

}  // namespace e2e
