// The format a picture file's header declares, read without decoding, for checking the built-in
// pictures.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

enum class PictureFileFormat { kBaselineJpeg, kProgressiveJpeg, kBmp16, kBmp24, kBmp32, kUnknown };

// A JPEG says which coding it uses in its start-of-frame marker; the segments before it are skipped
// by their lengths. A BMP keeps its bits per pixel at byte 28.
inline PictureFileFormat FormatOfPictureFile(std::span<const uint8_t> bytes) {
  constexpr uint8_t kBaselineFrame = 0xC0;
  constexpr uint8_t kExtendedFrame = 0xC1;
  constexpr uint8_t kProgressiveFrame = 0xC2;
  if (bytes.size() > 3 && bytes[0] == 0xFF && bytes[1] == 0xD8) {
    std::size_t at = 2;
    while (at + 4 <= bytes.size() && bytes[at] == 0xFF) {
      const uint8_t marker = bytes[at + 1];
      if (marker == kBaselineFrame || marker == kExtendedFrame) return PictureFileFormat::kBaselineJpeg;
      if (marker == kProgressiveFrame) return PictureFileFormat::kProgressiveJpeg;
      at += 2 + static_cast<std::size_t>((bytes[at + 2] << 8) | bytes[at + 3]);
    }
    return PictureFileFormat::kUnknown;
  }
  if (bytes.size() > 54 && bytes[0] == 'B' && bytes[1] == 'M') {
    switch (bytes[28] | (bytes[29] << 8)) {
      case 16:
        return PictureFileFormat::kBmp16;
      case 24:
        return PictureFileFormat::kBmp24;
      case 32:
        return PictureFileFormat::kBmp32;
    }
  }
  return PictureFileFormat::kUnknown;
}
