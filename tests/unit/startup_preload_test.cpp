// The start-up preload hands over every decoded picture once and still names a missing one, hands
// over the pictures it resampled for the screen's scale exactly as the window would make them, and
// has the fonts to itself while it works.
#include <gtest/gtest.h>

#include <algorithm>
#include <utility>

#include "app/Pictures.h"
#include "app/StartupPreload.h"
#include "lesson/StoredDescription.h"
#include "toolkit/FontLibrary.h"

namespace {

bool SamePixels(const tk::Bitmap& a, const tk::Bitmap& b) {
  return a.GetSize() == b.GetSize() && std::equal(a.Data(), a.Data() + a.Width() * a.Height(), b.Data());
}

TEST(StartupPreloadTest, HandsOverDecodedPicturesAndNamesMissingOnes) {
  tk::FontLibrary fonts;
  PicturesDecoded preload = PreloadStarted(fonts).Finish();
  const PictureSource pictures = preload.Pictures();
  EXPECT_EQ(pictures("ImSunduk").GetSize(), (tk::Size{113, 97}));
  // Asked again, the picture is decoded afresh rather than lost.
  EXPECT_EQ(pictures("ImSunduk").GetSize(), (tk::Size{113, 97}));
  EXPECT_THROW(pictures("ImNowhere"), StartupError);
}

TEST(StartupPreloadTest, ScaledPicturesMatchTheBuiltInDrawingAtEverySize) {
  tk::FontLibrary fonts;
  PicturesDecoded decoded = PreloadStarted(fonts).Finish();
  const ScaledPictureSource scaled_pictures = decoded.ScaledPictures();
  const tk::Picture::ScaledSource chest = scaled_pictures("ImSunduk");
  const PicturesReady ready = std::move(decoded).PrepareScale(2.838).Finish();

  const tk::Size at_scale = tk::Picture::ScaledSize({113, 97}, 2.838);
  const tk::Bitmap expected = BuiltInScaled("ImSunduk")(at_scale);
  // The prepared picture, then (handed over once) the drawing resampled afresh, then another size
  // for a screen that changed.
  EXPECT_TRUE(SamePixels(chest(at_scale), expected));
  EXPECT_TRUE(SamePixels(chest(at_scale), expected));
  EXPECT_EQ(chest({200, 170}).GetSize(), (tk::Size{200, 170}));
  // A picture with no drawing at a higher resolution is left to the window to resample.
  EXPECT_FALSE(scaled_pictures("icon"));
  // Finished, the preload has handed the fonts back, those opened at the scale among them.
  EXPECT_GT(fonts.Get(tk::ScaledBy(kWindowFont, 2.838)).LineHeight(), 0);
}

TEST(StartupPreloadTest, AFontAskedForWhileThePreloadWorksIsRefused) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  tk::FontLibrary fonts;
  // The worker still opens the fonts and decodes every picture: the window's thread has to wait.
  EXPECT_DEATH(
      {
        PreloadStarted preload(fonts);
        fonts.Get(kWindowFont);
      },
      "fonts asked for on a thread that does not own them");
}

TEST(StartupPreloadTest, RewardPicturesPreparedAfterTheFirstFrameMatchTheBuiltInDrawing) {
  tk::FontLibrary fonts;
  PicturesReady ready = PreloadStarted(fonts).Finish().PrepareScale(1.0).Finish();
  const ScaledPictureSource scaled_pictures = ready.ScaledPictures();
  RewardPreparing reward = std::move(ready).PrepareReward(1.892);
  reward.Wait();

  const std::pair<const char*, tk::Size> reward_pictures[] = {
      {"ImS1", {41, 41}}, {"ImS10", {41, 41}}, {"ImContin", {269, 57}}, {"ImUp", {57, 57}}};
  for (const auto& [name, size] : reward_pictures) {
    const tk::Size at_scale = tk::Picture::ScaledSize(size, 1.892);
    EXPECT_TRUE(SamePixels(scaled_pictures(name)(at_scale), BuiltInScaled(name)(at_scale))) << name;
  }
}

}  // namespace
