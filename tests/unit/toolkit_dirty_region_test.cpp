// The window's one record of what must be painted again: rectangles in layout pixels, from the
// components' own changes.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "tests/unit/FakeFonts.h"
#include "toolkit/DirtyRegion.h"
#include "toolkit/Form.h"
#include "toolkit/HeadlessPlatform.h"
#include "toolkit/Label.h"

namespace {

int AreaOf(const tk::Rect& rect) { return rect.Empty() ? 0 : rect.width * rect.height; }

// The region's rectangles do not overlap, so an area is covered when its parts in them add up to it.
bool Covers(const tk::DirtyRegion& region, const tk::Rect& area) {
  int covered = 0;
  for (const tk::Rect& rect : region.Rects()) covered += AreaOf(rect.Intersect(area));
  return covered == AreaOf(area);
}

int TotalArea(const tk::DirtyRegion& region) {
  int total = 0;
  for (const tk::Rect& rect : region.Rects()) total += AreaOf(rect);
  return total;
}

TEST(DirtyRegionTest, CoversEveryAreaOnceAndNothingElse) {
  tk::DirtyRegion region;
  region.Add({});  // an empty area changes nothing
  EXPECT_TRUE(region.Empty());
  region.Add({0, 0, 10, 10});
  region.Add({2, 2, 3, 3});  // already covered
  EXPECT_EQ(region.Rects(), (std::vector<tk::Rect>{{0, 0, 10, 10}}));
  region.Add({5, 5, 10, 10});  // overlapping: the shared part is painted once
  EXPECT_EQ(TotalArea(region), 175);
  for (int i = 0; i < 100; ++i) region.Add({20 * i, 50, 5, 5});
  EXPECT_EQ(TotalArea(region), 175 + 100 * 25);
  for (int i = 0; i < 100; ++i) EXPECT_TRUE(Covers(region, {20 * i, 50, 5, 5})) << i;
  EXPECT_TRUE(Covers(region, {0, 0, 10, 10}));
  region.Clear();
  EXPECT_TRUE(region.Empty());
}

struct WindowFixture {
  FakeFonts fonts;
  tk::HeadlessPlatform platform{{200, 100}};
  tk::Form form{"Dirty", tk::colors::kGreen, {200, 100}, fonts, platform};
  tk::Label* label =
      form.Add(std::make_unique<tk::Label>("Label", tk::Rect{10, 10, 50, 20}, "", tk::LabelStyle{}));
  tk::Timer* timer = form.Add(std::make_unique<tk::Timer>("Timer", 10));

  WindowFixture() { form.MarkPainted(); }
};

TEST(DirtyRegionTest, AMovedComponentMarksWhereItWasAndWhereItIs) {
  WindowFixture f;
  f.label->SetLeft(100);
  EXPECT_TRUE(Covers(f.form.Dirty(), {10, 10, 50, 20}));
  EXPECT_TRUE(Covers(f.form.Dirty(), {100, 10, 50, 20}));
  EXPECT_FALSE(Covers(f.form.Dirty(), {0, 50, 200, 50}));
}

TEST(DirtyRegionTest, ATimerStartingOrStoppingAsksForNoPaint) {
  WindowFixture f;
  f.timer->SetEnabled(true);
  f.timer->SetEnabled(false);
  EXPECT_FALSE(f.form.NeedsPaint());
}

}  // namespace
