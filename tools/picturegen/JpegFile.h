// JPEG writing and reading with libjpeg, every encoder setting fixed.
#pragma once

#include <filesystem>

#include "Image.h"

namespace picturegen {

enum class JpegScan { kBaseline, kProgressive };

// Writes the colour channels (alpha is dropped) at quality 95 without chroma
// subsampling, so the yellow legends keep clean edges on the violet face.
void WriteJpeg(const std::filesystem::path& path, const Image& image, JpegScan scan);

// Reads a baseline or progressive JPEG as an opaque Image.
Image ReadJpeg(const std::filesystem::path& path);

}  // namespace picturegen
