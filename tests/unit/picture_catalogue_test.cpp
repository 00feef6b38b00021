// Every picture built into the program: present, decodable by the program's own loader, of the size
// and format its component expects, and every pressed look darker by the agreed amount.
#include <gtest/gtest.h>

#include <span>
#include <string>

#include "app/Pictures.h"
#include "assets/EmbeddedPictures.h"
#include "tests/support/PictureFileFormat.h"

namespace {

using PictureFormat = PictureFileFormat;

// A table written out by hand says what each built-in picture must be, and the tests hold the
// embedded files and the loaded bitmaps against it. The format is read from the raw bytes that
// FileOf finds, the size from what LoadBuiltInPicture decodes. Further tests sample pixels: mean
// brightness for the pressed looks, fixed spots for the chest and the corner of the icon. The last
// one asks for a name that does not exist and expects a StartupError.
struct CatalogueEntry {
  std::string name;
  tk::Size size;
  PictureFormat format;
};

std::vector<CatalogueEntry> Catalogue() {
  std::vector<CatalogueEntry> entries;
  for (int digit = 0; digit <= 9; ++digit) {
    for (const char* prefix : {"Ik", "IkD"}) {
      entries.push_back({prefix + std::to_string(digit), {55, 54}, PictureFormat::kBaselineJpeg});
    }
  }
  // Captures the list by reference, so each call appends to the entries that are returned.
  const auto baseline = [&entries](std::initializer_list<const char*> names, tk::Size size) {
    for (const char* name : names) entries.push_back({name, size, PictureFormat::kBaselineJpeg});
  };
  baseline({"ImVv", "ImDVv"}, {172, 57});
  baseline({"ImA", "ImDA", "ImE", "ImDE"}, {66, 65});
  baseline({"ImSum", "ImMin", "ImUmn", "ImDelen", "ImDSum", "ImDMin", "ImDUmn", "ImDDelen", "ImZd",
            "ImDZd", "ImContin"},
           {269, 57});
  baseline({"ImSnd", "ImDSnd"}, {114, 57});
  baseline({"ImHalp", "ImDHelp"}, {171, 57});
  baseline({"ImSunduk"}, {113, 97});
  for (const char* name : {"Im1S", "Im2S", "ImSU", "ImDwn", "ImUp"}) {
    entries.push_back({name, {57, 57}, PictureFormat::kProgressiveJpeg});
  }
  entries.push_back({"ImT", {41, 41}, PictureFormat::kProgressiveJpeg});
  entries.push_back({"ImS1", {42, 40}, PictureFormat::kBmp16});
  for (int smiley = 2; smiley <= 11; ++smiley) {
    entries.push_back({"ImS" + std::to_string(smiley), {41, 41}, PictureFormat::kBmp16});
  }
  return entries;
}

// The span points into the embedded bytes without copying them. An unknown name gives an empty
// span, which the caller must check before reading a format from it.
std::span<const uint8_t> FileOf(const std::string& name) {
  for (int i = 0; i < kEmbeddedPictureCount; ++i) {
    if (name == kEmbeddedPictures[i].name)
      return {kEmbeddedPictures[i].bytes, kEmbeddedPictures[i].size};
  }
  return {};
}

// The plain average of red, green and blue over all pixels, with alpha left out. The picture needs
// at least one pixel, as the sum is divided by the area.
double MeanBrightness(const tk::Bitmap& picture) {
  double sum = 0;
  for (int y = 0; y < picture.Height(); ++y) {
    for (int x = 0; x < picture.Width(); ++x) {
      const tk::Color c = tk::Color::FromPixel(picture.At(x, y));
      // Dividing by 3.0 keeps the fractions that integer division would drop.
      sum += (c.r + c.g + c.b) / 3.0;
    }
  }
  return sum / (picture.Width() * picture.Height());
}

TEST(PictureCatalogueTest, EveryPictureHasItsSizeAndFormat) {
  const std::vector<CatalogueEntry> catalogue = Catalogue();
  // 20 digit pictures, 22 other baseline ones, 6 progressive and 11 bitmaps make 59. A picture
  // added to the table or taken from it has to change this number too.
  ASSERT_EQ(catalogue.size(), 59u);
  for (const CatalogueEntry& entry : catalogue) {
    SCOPED_TRACE(entry.name);
    const std::span<const uint8_t> file = FileOf(entry.name);
    // Fatal, so the first picture that is not embedded ends the test, and the trace names it.
    ASSERT_FALSE(file.empty());
    EXPECT_EQ(FormatOfPictureFile(file), entry.format);
    EXPECT_EQ(LoadBuiltInPicture(entry.name).GetSize(), entry.size);
  }
}

TEST(PictureCatalogueTest, EveryPressedLookIsTheSameDrawingAtFiftyFiveToSixtyPercent) {
  // The pairs are spelled out because the names follow no single rule: ImHalp goes with ImDHelp,
  // and digits put the D after Ik.
  const std::vector<std::pair<std::string, std::string>> pressed_looks = {
      {"ImVv", "ImDVv"},     {"ImA", "ImDA"},     {"ImE", "ImDE"},         {"ImSum", "ImDSum"},
      {"ImMin", "ImDMin"},   {"ImUmn", "ImDUmn"}, {"ImDelen", "ImDDelen"}, {"ImSnd", "ImDSnd"},
      {"ImHalp", "ImDHelp"}, {"ImZd", "ImDZd"},   {"Ik0", "IkD0"},         {"Ik1", "IkD1"},
      {"Ik2", "IkD2"},       {"Ik3", "IkD3"},     {"Ik4", "IkD4"},         {"Ik5", "IkD5"},
      {"Ik6", "IkD6"},       {"Ik7", "IkD7"},     {"Ik8", "IkD8"},         {"Ik9", "IkD9"}};
  for (const auto& [button, pressed] : pressed_looks) {
    SCOPED_TRACE(pressed);
    // Pressed over normal: means of 116 and 200 would give 0.58, inside the range. Both limits are
    // included.
    const double ratio =
        MeanBrightness(LoadBuiltInPicture(pressed)) / MeanBrightness(LoadBuiltInPicture(button));
    EXPECT_GE(ratio, 0.55);
    EXPECT_LE(ratio, 0.60);
  }
}

TEST(PictureCatalogueTest, TheChestHasItsSlotAndAPlainGreenFoot) {
  const tk::Bitmap chest = LoadBuiltInPicture("ImSunduk");
  for (int y = 3; y <= 6; ++y) {
    // Every seventh column from 27 is sampled, so the last one looked at is 90, not 94.
    for (int x = 27; x <= 94; x += 7) {
      const tk::Color c = tk::Color::FromPixel(chest.At(x, y));
      EXPECT_LT(c.r + c.g + c.b, 60) << x << "," << y;  // black, give or take JPEG
    }
  }
  for (int y = 89; y <= 96; ++y) {
    // The foot is the lowest eight rows of the 97, sampled from column 0 to 112, the two outer
    // edges included.
    for (int x = 0; x < 113; x += 8) {
      const tk::Color c = tk::Color::FromPixel(chest.At(x, y));
      EXPECT_TRUE(c.g > 100 && c.r < 30 && c.b < 30) << x << "," << y;
    }
  }
}

TEST(PictureCatalogueTest, TheIconIsThirtyTwoSquareWithTransparency) {
  const tk::Bitmap icon = LoadBuiltInIcon();
  ASSERT_EQ(icon.GetSize(), (tk::Size{32, 32}));
  // The top eight bits of a pixel are its alpha, and 0 there is fully transparent.
  EXPECT_EQ(icon.At(0, 0) >> 24, 0u);  // a transparent corner
}

}  // namespace

namespace {

// FAIL is reached only when the load returns normally. An exception of another type is not caught
// here and fails the test as well.
TEST(PictureCatalogueTest, AMissingPictureStopsTheStartWithItsName) {
  try {
    LoadBuiltInPicture("ImNowhere");
    FAIL() << "no error";
  } catch (const StartupError& error) {
    // Only the folder and the name must appear, so the rest of the message may change freely.
    EXPECT_NE(std::string(error.what()).find("assets/pictures/ImNowhere"), std::string::npos);
  }
}

}  // namespace
