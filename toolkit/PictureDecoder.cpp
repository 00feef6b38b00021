// JPEG decoding through libjpeg and BMP decoding through SDL's loader.
#include "toolkit/PictureDecoder.h"

#include <SDL.h>
#include <jpeglib.h>

#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <new>

namespace tk {
namespace {

bool IsJpeg(std::span<const uint8_t> b) { return b.size() > 3 && b[0] == 0xFF && b[1] == 0xD8; }
bool IsBmp(std::span<const uint8_t> b) { return b.size() > 54 && b[0] == 'B' && b[1] == 'M'; }

struct JpegErrorManager {
  jpeg_error_mgr base;
  jmp_buf jump;
  char message[JMSG_LENGTH_MAX];
};

[[noreturn]] void OnJpegError(j_common_ptr info) {
  auto* manager = reinterpret_cast<JpegErrorManager*>(info->err);
  (*info->err->format_message)(info, manager->message);
  longjmp(manager->jump, 1);
}

// Damaged data (a file cut short, a bad code in the scan) is only a warning to libjpeg, which would
// draw the rest grey. A picture of ours that is damaged is an error that names itself.
void OnJpegMessage(j_common_ptr info, int level) {
  if (level < 0) OnJpegError(info);
}

// What a decoding call is told and tells back. Plain C data only: a libjpeg error longjmps out of
// the frames that use it, past any destructor.
struct JpegJob {
  const uint8_t* bytes;
  unsigned long size;
  uint32_t* pixels;  // output_width × output_height, allocated by the caller between the calls
  int width;
  int height;
};

// Decodes one JPEG. On failure returns false with libjpeg's message in `error`.
bool RunJpeg(JpegJob* job, uint32_t* (*allocate)(void* context, int width, int height), void* context,
             char* error) {
  jpeg_decompress_struct info;
  JpegErrorManager errors;
  info.err = jpeg_std_error(&errors.base);
  errors.base.error_exit = OnJpegError;
  errors.base.emit_message = OnJpegMessage;
  if (setjmp(errors.jump)) {
    std::strcpy(error, errors.message);
    jpeg_destroy_decompress(&info);
    return false;
  }
  jpeg_create_decompress(&info);
  jpeg_mem_src(&info, job->bytes, job->size);
  jpeg_read_header(&info, TRUE);
  info.out_color_space = JCS_RGB;
  jpeg_start_decompress(&info);
  job->width = static_cast<int>(info.output_width);
  job->height = static_cast<int>(info.output_height);
  job->pixels = allocate(context, job->width, job->height);
  if (!job->pixels) {
    std::strcpy(error, "not enough memory for the picture");
    jpeg_destroy_decompress(&info);
    return false;
  }
  // The row buffer comes from libjpeg's own pool, which jpeg_destroy_decompress frees.
  JSAMPARRAY row = (*info.mem->alloc_sarray)(reinterpret_cast<j_common_ptr>(&info), JPOOL_IMAGE,
                                             info.output_width * 3, 1);
  while (info.output_scanline < info.output_height) {
    uint32_t* out = job->pixels + static_cast<size_t>(info.output_scanline) * job->width;
    jpeg_read_scanlines(&info, row, 1);
    for (int x = 0; x < job->width; ++x) {
      const JSAMPLE* rgb = row[0] + x * 3;
      out[x] = Color{rgb[0], rgb[1], rgb[2]}.ToPixel();
    }
  }
  jpeg_finish_decompress(&info);
  jpeg_destroy_decompress(&info);
  return true;
}

// Called from inside the decoding: an exception must not leave it.
uint32_t* AllocateBitmap(void* context, int width, int height) noexcept {
  try {
    auto* bitmap = static_cast<Bitmap*>(context);
    *bitmap = Bitmap(width, height);
    return bitmap->View().pixels;
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
}

void RunJpegOrThrow(std::span<const uint8_t> bytes, Bitmap* out) {
  JpegJob job{bytes.data(), static_cast<unsigned long>(bytes.size()), nullptr, 0, 0};
  char error[JMSG_LENGTH_MAX] = {};
  if (!RunJpeg(&job, AllocateBitmap, out, error)) throw PictureError(std::string("JPEG: ") + error);
}

// Copies an SDL surface into a bitmap in our pixel layout: opaque, or with alpha in the top byte.
Bitmap BitmapFromSurface(SDL_Surface* surface, bool keep_alpha) {
  Bitmap bitmap(surface->w, surface->h);
  const PixelView target = bitmap.View();
  const bool converted =
      SDL_ConvertPixels(surface->w, surface->h, surface->format->format, surface->pixels, surface->pitch,
                        keep_alpha ? SDL_PIXELFORMAT_ARGB8888 : SDL_PIXELFORMAT_RGB888, target.pixels,
                        target.stride * 4) == 0;
  SDL_FreeSurface(surface);
  if (!converted) throw PictureError(std::string("BMP: ") + SDL_GetError());
  return bitmap;
}

Bitmap DecodeBmp(std::span<const uint8_t> bytes, bool keep_alpha) {
  SDL_Surface* surface =
      SDL_LoadBMP_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1);
  if (!surface) throw PictureError(std::string("BMP: ") + SDL_GetError());
  return BitmapFromSurface(surface, keep_alpha);
}

}  // namespace

Bitmap DecodePicture(std::span<const uint8_t> bytes) {
  if (IsJpeg(bytes)) {
    Bitmap bitmap;
    RunJpegOrThrow(bytes, &bitmap);
    return bitmap;
  }
  if (IsBmp(bytes)) return DecodeBmp(bytes, false);
  throw PictureError("neither a JPEG nor a BMP file");
}

Bitmap DecodePictureWithAlpha(std::span<const uint8_t> bytes) {
  if (IsBmp(bytes)) return DecodeBmp(bytes, true);
  return DecodePicture(bytes);
}

}  // namespace tk
