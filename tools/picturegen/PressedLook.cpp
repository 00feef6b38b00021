// A power curve, searched for the exponent that gives the wanted brightness.
#include "PressedLook.h"

#include <array>
#include <cmath>

namespace picturegen {
namespace {

// The legend yellow keeps most of its light (#F2F056 → about #E1DA29) while
// the face drops to about half (#4B4494 → about #27245A).
constexpr double kCurveScale = 0.94;
constexpr int kSearchSteps = 40;

using ToneCurve = std::array<std::uint8_t, 256>;

ToneCurve CurveWithExponent(double exponent) {
  ToneCurve curve{};
  for (int v = 0; v < 256; ++v) {
    curve[v] = static_cast<std::uint8_t>(std::lround(255 * kCurveScale * std::pow(v / 255.0, exponent)));
  }
  return curve;
}

Image Apply(const Image& image, const ToneCurve& curve) {
  Image result = image;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      std::uint8_t* p = result.Pixel(x, y);
      for (int c = 0; c < 3; ++c) p[c] = curve[p[c]];
    }
  }
  return result;
}

}  // namespace

Image PressedLook(const Image& button) {
  const double target = MeanBrightness(button) * kPressedBrightness;
  // A larger exponent darkens more; bisect between a mild and a harsh curve.
  double mild = 1.0;
  double harsh = 4.0;
  for (int step = 0; step < kSearchSteps; ++step) {
    const double middle = (mild + harsh) / 2;
    if (MeanBrightness(Apply(button, CurveWithExponent(middle))) > target) {
      mild = middle;
    } else {
      harsh = middle;
    }
  }
  return Apply(button, CurveWithExponent((mild + harsh) / 2));
}

}  // namespace picturegen
