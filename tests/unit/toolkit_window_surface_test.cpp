// Lines and flood fills on the window's own surface, checked pixel by pixel.
#include <gtest/gtest.h>

#include "toolkit/Canvas.h"
#include "toolkit/WindowSurface.h"

namespace {

constexpr tk::Color kGround = tk::colors::kGreen;
constexpr tk::Color kInk = tk::colors::kYellow;

// A surface over a plain green window.
struct SurfaceFixture {
  // Declared before `surface`, whose initializer reads it; members are built in declaration order.
  tk::Size size{40, 30};
  int changes = 0;
  // Both callbacks capture `this`, so a fixture must stay where it was built. The first repaints a
  // view from the bottom up, green ground and then the drawn pixels; the second only counts the
  // reported changes.
  tk::WindowSurface surface{size,
                            [this](tk::PixelView view) {
                              tk::Canvas canvas(view);
                              canvas.Fill(view.Bounds(), kGround);
                              surface.ComposeOnto(canvas);
                            },
                            [this](const tk::Rect&) { ++changes; }};

  tk::Bitmap Shown() {
    // Composes onto a fresh green bitmap, so the checks read ground plus drawing and need no real
    // window.
    tk::Bitmap shown(size.width, size.height, kGround.ToPixel());
    tk::Canvas canvas(shown.View());
    surface.ComposeOnto(canvas);
    return shown;
  }
};

TEST(WindowSurfaceTest, LineCoversItsFirstPointAndNotItsLast) {
  SurfaceFixture f;
  f.surface.SetPenColor(kInk);
  f.surface.MoveTo(2, 5);
  f.surface.LineTo(6, 5);
  const tk::Bitmap shown = f.Shown();
  // Columns 2 to 5 must be ink; column 6, the end point, must still be green, as must 0, 1 and 7
  // to 9.
  for (int x = 0; x < 10; ++x) {
    EXPECT_EQ(shown.At(x, 5), (x >= 2 && x < 6 ? kInk : kGround).ToPixel()) << x;
  }
  EXPECT_GT(f.changes, 0);
}

TEST(WindowSurfaceTest, OutlineAndBorderFillMakeASolidRectangle) {
  SurfaceFixture f;
  f.surface.SetPenColor(kInk);
  f.surface.MoveTo(5, 4);
  // Each line leaves out its end point, but the next one starts there, so no corner is missing:
  // (30, 4) comes from the second line and (5, 4) from this one.
  f.surface.LineTo(30, 4);
  f.surface.LineTo(30, 11);
  f.surface.LineTo(5, 11);
  f.surface.LineTo(5, 4);
  f.surface.SetBrushColor(kInk);
  // Spreads from (7, 6) until it meets ink. Brush and outline share a colour, so the result is one
  // solid block, 26 by 8 pixels.
  f.surface.FloodFill(7, 6, kInk, tk::FloodFillMode::kBorder);
  const tk::Bitmap shown = f.Shown();
  for (int y = 0; y < f.size.height; ++y) {
    for (int x = 0; x < f.size.width; ++x) {
      const bool inside = x >= 5 && x <= 30 && y >= 4 && y <= 11;
      ASSERT_EQ(shown.At(x, y), (inside ? kInk : kGround).ToPixel()) << x << "," << y;
    }
  }
}

TEST(WindowSurfaceTest, BorderFillStartingOnTheBorderFillsNothing) {
  SurfaceFixture f;
  f.surface.SetPenColor(kInk);
  f.surface.MoveTo(0, 3);
  // Ends at 40, one past the last column, because the end point is not drawn.
  f.surface.LineTo(40, 3);
  f.surface.SetBrushColor(tk::colors::kRed);
  f.surface.FloodFill(10, 3, kInk, tk::FloodFillMode::kBorder);
  // A fill that leaked off the line would turn this point, seven rows below it, red.
  EXPECT_EQ(f.Shown().At(10, 10), kGround.ToPixel());
}

TEST(WindowSurfaceTest, SurfaceFillReplacesOnlyTheConnectedArea) {
  SurfaceFixture f;
  f.surface.SetPenColor(kInk);
  f.surface.MoveTo(0, 10);
  f.surface.LineTo(40, 10);  // splits the green into two areas
  f.surface.SetBrushColor(tk::colors::kRed);
  f.surface.FloodFill(3, 3, kGround, tk::FloodFillMode::kSurface);
  const tk::Bitmap shown = f.Shown();
  // The far corner of the upper area, reached only by spreading across the whole width.
  EXPECT_EQ(shown.At(39, 0), tk::colors::kRed.ToPixel());
  EXPECT_EQ(shown.At(3, 10), kInk.ToPixel());
  EXPECT_EQ(shown.At(3, 20), kGround.ToPixel());
}

TEST(WindowSurfaceTest, DrawingOutsideTheSurfaceIsCutOff) {
  SurfaceFixture f;
  f.surface.SetPenColor(kInk);
  f.surface.MoveTo(-5, -5);
  // The diagonal starts outside but passes through (0, 0), so the visible part must survive the
  // cut.
  f.surface.LineTo(100, 100);
  f.surface.FloodFill(500, 500, kInk, tk::FloodFillMode::kBorder);
  EXPECT_EQ(f.Shown().At(0, 0), kInk.ToPixel());
}

}  // namespace
