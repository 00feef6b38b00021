// JPEG decoding through libjpeg and a small reader for uncompressed BMP files (16, 24, 32 bits).
#include "toolkit/PictureDecoder.h"

#include <csetjmp>
#include <cstdio>
#include <cstring>

#include <jpeglib.h>

namespace tk {
namespace {

bool IsJpeg(std::span<const uint8_t> b) { return b.size() > 3 && b[0] == 0xFF && b[1] == 0xD8; }
bool IsBmp(std::span<const uint8_t> b) { return b.size() > 54 && b[0] == 'B' && b[1] == 'M'; }

uint32_t ReadLe(std::span<const uint8_t> b, size_t at, int bytes) {
  if (at + bytes > b.size()) throw PictureError("truncated bitmap header");
  uint32_t value = 0;
  for (int i = bytes - 1; i >= 0; --i) value = (value << 8) | b[at + i];
  return value;
}

// Walks the JPEG markers up to the frame header: SOF2 means progressive.
PictureFormat JpegKind(std::span<const uint8_t> b) {
  size_t at = 2;
  while (at + 4 <= b.size()) {
    if (b[at] != 0xFF) return PictureFormat::kUnknown;
    const uint8_t marker = b[at + 1];
    if (marker == 0xC0 || marker == 0xC1) return PictureFormat::kBaselineJpeg;
    if (marker == 0xC2) return PictureFormat::kProgressiveJpeg;
    at += 2 + ((b[at + 2] << 8) | b[at + 3]);
  }
  return PictureFormat::kUnknown;
}

struct JpegErrorManager {
  jpeg_error_mgr base;
  jmp_buf jump;
  char message[JMSG_LENGTH_MAX];
};

void OnJpegError(j_common_ptr info) {
  auto* manager = reinterpret_cast<JpegErrorManager*>(info->err);
  (*info->err->format_message)(info, manager->message);
  longjmp(manager->jump, 1);
}

// libjpeg reports errors by longjmp; only plain C data lives in this frame.
bool DecodeJpegInto(std::span<const uint8_t> bytes, Bitmap* out, char* error) {
  jpeg_decompress_struct info;
  JpegErrorManager errors;
  info.err = jpeg_std_error(&errors.base);
  errors.base.error_exit = OnJpegError;
  if (setjmp(errors.jump)) {
    std::strcpy(error, errors.message);
    jpeg_destroy_decompress(&info);
    return false;
  }
  jpeg_create_decompress(&info);
  jpeg_mem_src(&info, bytes.data(), static_cast<unsigned long>(bytes.size()));
  jpeg_read_header(&info, TRUE);
  info.out_color_space = JCS_RGB;
  jpeg_start_decompress(&info);
  *out = Bitmap(static_cast<int>(info.output_width), static_cast<int>(info.output_height));
  std::vector<uint8_t> row(static_cast<size_t>(info.output_width) * 3);
  while (info.output_scanline < info.output_height) {
    const int y = static_cast<int>(info.output_scanline);
    JSAMPROW rows[1] = {row.data()};
    jpeg_read_scanlines(&info, rows, 1);
    for (int x = 0; x < out->Width(); ++x) {
      out->Set(x, y, Color{row[x * 3], row[x * 3 + 1], row[x * 3 + 2]}.ToPixel());
    }
  }
  jpeg_finish_decompress(&info);
  jpeg_destroy_decompress(&info);
  return true;
}

Bitmap DecodeJpeg(std::span<const uint8_t> bytes) {
  Bitmap bitmap;
  char error[JMSG_LENGTH_MAX] = {};
  if (!DecodeJpegInto(bytes, &bitmap, error)) throw PictureError(std::string("JPEG: ") + error);
  return bitmap;
}

uint8_t Expand5(uint32_t v) { return static_cast<uint8_t>((v << 3) | (v >> 2)); }

uint32_t BmpPixel(std::span<const uint8_t> b, size_t at, int bits, bool keep_alpha) {
  switch (bits) {
    case 16: {  // 5-5-5, top bit unused
      const uint32_t v = b[at] | (b[at + 1] << 8);
      return Color{Expand5((v >> 10) & 31), Expand5((v >> 5) & 31), Expand5(v & 31)}.ToPixel();
    }
    case 24:
      return Color{b[at + 2], b[at + 1], b[at]}.ToPixel();
    default: {
      const uint32_t alpha = keep_alpha ? uint32_t{b[at + 3]} << 24 : 0;
      return alpha | Color{b[at + 2], b[at + 1], b[at]}.ToPixel();
    }
  }
}

Bitmap DecodeBmp(std::span<const uint8_t> b, bool keep_alpha) {
  const uint32_t data_offset = ReadLe(b, 10, 4);
  const int32_t width = static_cast<int32_t>(ReadLe(b, 18, 4));
  const int32_t raw_height = static_cast<int32_t>(ReadLe(b, 22, 4));
  const int bits = static_cast<int>(ReadLe(b, 28, 2));
  const uint32_t compression = ReadLe(b, 30, 4);
  const bool bitfields_ok = compression == 3 && bits == 32;  // masks are the usual BGRA ones
  if (compression != 0 && !bitfields_ok) throw PictureError("compressed bitmaps are not supported");
  if (bits != 16 && bits != 24 && bits != 32) throw PictureError("unsupported bitmap depth");
  if (width <= 0 || width > 16384 || raw_height == 0 || raw_height < -16384 || raw_height > 16384) {
    throw PictureError("bad bitmap size");
  }
  const bool bottom_up = raw_height > 0;
  const int height = bottom_up ? raw_height : -raw_height;
  const size_t row_bytes = ((static_cast<size_t>(width) * bits + 31) / 32) * 4;
  if (data_offset + row_bytes * height > b.size()) throw PictureError("truncated bitmap");
  Bitmap bitmap(width, height);
  for (int y = 0; y < height; ++y) {
    const size_t row = data_offset + row_bytes * (bottom_up ? height - 1 - y : y);
    for (int x = 0; x < width; ++x) {
      bitmap.Set(x, y, BmpPixel(b, row + static_cast<size_t>(x) * (bits / 8), bits, keep_alpha));
    }
  }
  return bitmap;
}

}  // namespace

PictureFormat DetectPictureFormat(std::span<const uint8_t> bytes) {
  if (IsJpeg(bytes)) return JpegKind(bytes);
  if (IsBmp(bytes)) {
    switch (ReadLe(bytes, 28, 2)) {
      case 16: return PictureFormat::kBmp16;
      case 24: return PictureFormat::kBmp24;
      case 32: return PictureFormat::kBmp32;
    }
  }
  return PictureFormat::kUnknown;
}

Bitmap DecodePicture(std::span<const uint8_t> bytes) {
  if (IsJpeg(bytes)) return DecodeJpeg(bytes);
  if (IsBmp(bytes)) return DecodeBmp(bytes, false);
  throw PictureError("neither a JPEG nor a BMP file");
}

Bitmap DecodePictureWithAlpha(std::span<const uint8_t> bytes) {
  if (IsBmp(bytes)) return DecodeBmp(bytes, true);
  return DecodePicture(bytes);
}

}  // namespace tk
