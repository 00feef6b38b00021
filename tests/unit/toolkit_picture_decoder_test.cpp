// Reading uncompressed bitmaps of 16, 24 and 32 bits, and refusing what is not a picture.
#include <gtest/gtest.h>

#include <span>
#include <vector>

#include "assets/EmbeddedPictures.h"
#include "tests/support/PictureFileFormat.h"
#include "toolkit/PictureDecoder.h"

namespace {

void PutLe(std::vector<uint8_t>& bytes, size_t at, uint32_t value, int width) {
  for (int i = 0; i < width; ++i) bytes[at + i] = static_cast<uint8_t>(value >> (8 * i));
}

// A 2 × 2 bitmap, bottom-up, with the given bits per pixel and raw pixel bytes per row.
std::vector<uint8_t> TinyBmp(int bits, const std::vector<std::vector<uint8_t>>& rows_bottom_up) {
  const size_t row_bytes = ((2 * bits + 31) / 32) * 4;
  std::vector<uint8_t> bytes(54 + row_bytes * 2, 0);
  bytes[0] = 'B';
  bytes[1] = 'M';
  PutLe(bytes, 2, static_cast<uint32_t>(bytes.size()), 4);
  PutLe(bytes, 10, 54, 4);
  PutLe(bytes, 14, 40, 4);
  PutLe(bytes, 18, 2, 4);
  PutLe(bytes, 22, 2, 4);
  PutLe(bytes, 26, 1, 2);
  PutLe(bytes, 28, bits, 2);
  for (size_t r = 0; r < 2; ++r) {
    std::copy(rows_bottom_up[r].begin(), rows_bottom_up[r].end(), bytes.begin() + 54 + r * row_bytes);
  }
  return bytes;
}

TEST(PictureDecoderTest, ReadsSixteenBitFiveFiveFive) {
  // Bottom row: pure red (0x7C00), pure blue (0x001F); top row: white (0x7FFF), black.
  const auto bytes = TinyBmp(16, {{0x00, 0x7C, 0x1F, 0x00}, {0xFF, 0x7F, 0x00, 0x00}});
  const tk::Bitmap picture = tk::DecodePicture(bytes);
  ASSERT_EQ(picture.GetSize(), (tk::Size{2, 2}));
  EXPECT_EQ(picture.At(0, 0), 0xFFFFFFu);
  EXPECT_EQ(picture.At(1, 0), 0x000000u);
  EXPECT_EQ(picture.At(0, 1), 0xFF0000u);
  EXPECT_EQ(picture.At(1, 1), 0x0000FFu);
}

TEST(PictureDecoderTest, ReadsTwentyFourBitWithRowPadding) {
  const auto bytes = TinyBmp(24, {{1, 2, 3, 4, 5, 6, 0, 0}, {7, 8, 9, 10, 11, 12, 0, 0}});
  const tk::Bitmap picture = tk::DecodePicture(bytes);
  EXPECT_EQ(picture.At(0, 1), 0x030201u);  // stored blue, green, red
  EXPECT_EQ(picture.At(1, 0), 0x0C0B0Au);
}

TEST(PictureDecoderTest, KeepsAlphaOnlyWhenAsked) {
  const auto bytes = TinyBmp(32, {{1, 2, 3, 0x80, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0, 0, 0}});
  EXPECT_EQ(tk::DecodePicture(bytes).At(0, 1), 0x030201u);
  EXPECT_EQ(tk::DecodePictureWithAlpha(bytes).At(0, 1), 0x80030201u);
}

TEST(PictureDecoderTest, RefusesWhatItCannotRead) {
  const std::vector<std::vector<uint8_t>> cases = {
      {},                                         // nothing
      {'G', 'I', 'F', '8', '9', 'a'},             // another format
      {0xFF, 0xD8, 0xFF, 0xE0, 0x00, 0x10, 'J'},  // a JPEG cut off in its header
  };
  for (const auto& bytes : cases) EXPECT_THROW(tk::DecodePicture(bytes), tk::PictureError);
  auto truncated = TinyBmp(24, {{0, 0, 0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0, 0, 0}});
  truncated.resize(60);
  EXPECT_THROW(tk::DecodePicture(truncated), tk::PictureError);
}

// A baseline JPEG built into the program: libjpeg reads its scan row by row.
std::vector<uint8_t> BuiltInBaselineJpeg() {
  for (int i = 0; i < kEmbeddedPictureCount; ++i) {
    const std::span<const uint8_t> bytes(kEmbeddedPictures[i].bytes, kEmbeddedPictures[i].size);
    if (FormatOfPictureFile(bytes) == PictureFileFormat::kBaselineJpeg) {
      return {bytes.begin(), bytes.end()};
    }
  }
  return {};
}

// libjpeg leaves the decoding by a long jump from inside the row loop; under the address sanitizer a
// C++ object skipped there would show as a leak.
TEST(PictureDecoderTest, AJpegCutOffInItsScanIsRefused) {
  std::vector<uint8_t> bytes = BuiltInBaselineJpeg();
  ASSERT_FALSE(bytes.empty());
  bytes.resize(bytes.size() * 2 / 3);
  ASSERT_EQ(FormatOfPictureFile(bytes), PictureFileFormat::kBaselineJpeg);  // the header is whole
  EXPECT_THROW(tk::DecodePicture(bytes), tk::PictureError);
}

}  // namespace
