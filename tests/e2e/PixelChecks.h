// Measures over screenshot regions: colour closeness, brightness, and where a colour is missing.
#pragma once

#include <utility>
#include <vector>

#include "tests/e2e/Geometry.h"
#include "tests/e2e/Image.h"

namespace e2e {

// True when no channel differs by more than `tolerance`.
bool Near(Rgb a, Rgb b, int tolerance);
// The plain mean of the three channels, 0 … 255.
double Brightness(Rgb colour);
double MeanBrightness(const Image& image, Rect region);
// The share of the region's pixels near `colour`, 0 … 1.
double ShareNear(const Image& image, Rect region, Rgb colour, int tolerance);
int CountNear(const Image& image, Rect region, Rgb colour, int tolerance);

// True when hardly any of the region shows `background`: something is drawn over it there.
// The middle of the screen, where the exit question opens, shows only the window's green: the
// lesson puts nothing there.
bool ShowsGreenMiddle(const Image& screen);
// The first and the last column inside `region` that hold ink of `colour`; first > last when none does.
std::pair<int, int> ColumnsWith(const Image& screen, Rect region, Rgb colour);

bool CoversBackground(const Image& image, Rect region, Rgb background);

// A pixel that showed the wrong colour.
struct Stray {
  Point at;
  Rgb seen;
};
std::ostream& operator<<(std::ostream& out, const Stray& stray);

// Samples the whole image on a grid of `step` pixels, skipping points inside `exclusions`, and
// returns the samples that are not near `expected`.
std::vector<Stray> StraysOnGrid(const Image& image, int step, Rgb expected, int tolerance,
                                const std::vector<Rect>& exclusions);

}  // namespace e2e
