// The start-up preload hands over every decoded picture once and still names a missing one.
#include <gtest/gtest.h>

#include "app/Pictures.h"
#include "app/StartupPreload.h"
#include "toolkit/FontLibrary.h"

namespace {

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

}  // namespace
