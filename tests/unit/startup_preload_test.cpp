// The start-up preload hands over every decoded picture once and still names a missing one, and
// hands over the pictures it resampled for the screen's scale exactly as the window would make them.
#include <gtest/gtest.h>

#include <algorithm>

#include "app/Pictures.h"
#include "app/StartupPreload.h"
#include "toolkit/FontLibrary.h"

namespace {

bool SamePixels(const tk::Bitmap& a, const tk::Bitmap& b) {
  return a.GetSize() == b.GetSize() && std::equal(a.Data(), a.Data() + a.Width() * a.Height(), b.Data());
}

TEST(StartupPreloadTest, HandsOverDecodedPicturesAndNamesMissingOnes) {
  tk::FontLibrary fonts;
  StartupPreload preload(fonts);
  preload.Finish();
  const PictureSource pictures = preload.Pictures();
  EXPECT_EQ(pictures("ImSunduk").GetSize(), (tk::Size{113, 97}));
  // Asked again, the picture is decoded afresh rather than lost.
  EXPECT_EQ(pictures("ImSunduk").GetSize(), (tk::Size{113, 97}));
  EXPECT_THROW(pictures("ImNowhere"), StartupError);
}

TEST(StartupPreloadTest, ScaledPicturesMatchTheBuiltInDrawingAtEverySize) {
  tk::FontLibrary fonts;
  StartupPreload preload(fonts);
  preload.Finish();
  const ScaledPictureSource scaled_pictures = preload.ScaledPictures();
  const tk::Picture::ScaledSource chest = scaled_pictures("ImSunduk");
  preload.PrepareScale(2.838);
  preload.Finish();

  const tk::Size at_scale = tk::Picture::ScaledSize({113, 97}, 2.838);
  const tk::Bitmap expected = BuiltInScaled("ImSunduk")(at_scale);
  // The prepared picture, then (handed over once) the drawing resampled afresh, then another size
  // for a screen that changed.
  EXPECT_TRUE(SamePixels(chest(at_scale), expected));
  EXPECT_TRUE(SamePixels(chest(at_scale), expected));
  EXPECT_EQ(chest({200, 170}).GetSize(), (tk::Size{200, 170}));
  // A picture with no drawing at a higher resolution is left to the window to resample.
  EXPECT_FALSE(scaled_pictures("icon"));
}

TEST(StartupPreloadTest, SmileysPreparedAfterTheFirstFrameMatchTheBuiltInDrawing) {
  tk::FontLibrary fonts;
  StartupPreload preload(fonts);
  preload.Finish();
  const ScaledPictureSource scaled_pictures = preload.ScaledPictures();
  preload.PrepareReward(1.892);
  preload.Finish();

  for (const char* smiley : {"ImS1", "ImS11"}) {
    const tk::Size at_scale = tk::Picture::ScaledSize({41, 41}, 1.892);
    EXPECT_TRUE(SamePixels(scaled_pictures(smiley)(at_scale), BuiltInScaled(smiley)(at_scale)))
        << smiley;
  }
}

}  // namespace
