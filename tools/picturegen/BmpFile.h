// Windows bitmaps: the 16-bit smileys, the 32-bit icon, and reading both back.
#pragma once

#include <filesystem>

#include "Image.h"

namespace picturegen {

// Uncompressed 16 bits per pixel (BI_RGB: 5-5-5, top bit 0), BITMAPINFOHEADER,
// bottom-up rows padded to 4 bytes. Alpha is dropped.
void WriteBmp16(const std::filesystem::path& path, const Image& image);

// 32 bits per pixel with straight alpha, BITMAPV4HEADER with BI_BITFIELDS
// masks A 0xFF000000, R 0x00FF0000, G 0x0000FF00, B 0x000000FF, bottom-up.
void WriteBmp32(const std::filesystem::path& path, const Image& image);

// Reads what the two writers write (and top-down variants of it); exits with a
// message on anything else.
Image ReadBmp(const std::filesystem::path& path);

}  // namespace picturegen
