// A text the font library cannot draw is left out with a line on standard error, never a crash.
#include <gtest/gtest.h>

#include <string>

#include "toolkit/FontLibrary.h"

namespace {

TEST(TtfFontTest, TextThatCannotBeDrawnIsLeftOutAndReported) {
  tk::FontLibrary fonts;
  const tk::Font& font = fonts.Get({11, false});
  testing::internal::CaptureStderr();
  // A zero-width space: SDL_ttf refuses to draw a text of no width.
  const tk::Bitmap drawn = font.Render("\u200B");
  const std::string reported = testing::internal::GetCapturedStderr();
  EXPECT_TRUE(drawn.Empty());
  EXPECT_NE(reported.find("cannot draw the text"), std::string::npos) << reported;
  // The font goes on drawing other texts.
  EXPECT_FALSE(font.Render("5").Empty());
}

}  // namespace
