// Decoding of the picture files: JPEG (baseline and progressive) and uncompressed BMP.
#pragma once

#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>

#include "toolkit/Bitmap.h"

namespace tk {

class PictureError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Decodes any supported format into opaque pixels; throws PictureError on anything it cannot read.
Bitmap DecodePicture(std::span<const uint8_t> bytes);

// As DecodePicture, but keeps a 32-bit BMP's alpha in the top byte (for icons).
Bitmap DecodePictureWithAlpha(std::span<const uint8_t> bytes);

}  // namespace tk
