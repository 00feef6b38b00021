// JPEG writing and reading through libjpeg.
#include "JpegFile.h"

#include <cstdio>
#include <cstdlib>
#include <vector>

// jpeglib.h needs FILE and size_t declared before it.
#include <jpeglib.h>

namespace picturegen {
namespace {

// Converts between Image and JPEG files one row at a time, through a buffer of three samples per
// pixel that leaves out or fills in alpha. Both directions follow libjpeg's fixed order: error
// handler, object, file, settings, start, rows, finish, destroy. The file is closed last, because
// finishing a compression still writes to it.
constexpr int kQuality = 95;

// libjpeg's own error handler prints its message and exits, which is what a
// build tool should do with a file it cannot write or read.
std::FILE* OpenOrExit(const std::filesystem::path& path, const char* mode) {
  std::FILE* file = std::fopen(path.c_str(), mode);
  if (file == nullptr) {
    std::perror(path.c_str());
    std::exit(1);
  }
  return file;
}

}  // namespace

void WriteJpeg(const std::filesystem::path& path, const Image& image, JpegScan scan) {
  jpeg_compress_struct cinfo{};
  jpeg_error_mgr jerr{};
  cinfo.err = jpeg_std_error(&jerr);
  jpeg_create_compress(&cinfo);
  std::FILE* file = OpenOrExit(path, "wb");
  jpeg_stdio_dest(&cinfo, file);

  cinfo.image_width = static_cast<JDIMENSION>(image.width());
  cinfo.image_height = static_cast<JDIMENSION>(image.height());
  cinfo.input_components = 3;
  cinfo.in_color_space = JCS_RGB;
  // The defaults depend on the input colour space set above, and they overwrite quality and
  // sampling, so those settings must follow.
  jpeg_set_defaults(&cinfo);
  jpeg_set_quality(&cinfo, kQuality, TRUE);
  cinfo.dct_method = JDCT_ISLOW;  // exact integer transform: same bytes on every machine
  // Computes Huffman tables for this picture, which makes a smaller file with the same decoded
  // pixels.
  cinfo.optimize_coding = TRUE;
  for (int c = 0; c < cinfo.num_components; ++c) {
    // The default halves the chroma resolution both ways; equal factors of 1 keep one chroma
    // sample for every pixel.
    cinfo.comp_info[c].h_samp_factor = 1;
    cinfo.comp_info[c].v_samp_factor = 1;
  }
  // The scan script is built from the components and colour space, so it comes after the defaults.
  if (scan == JpegScan::kProgressive) jpeg_simple_progression(&cinfo);

  jpeg_start_compress(&cinfo, TRUE);
  std::vector<JSAMPLE> row(static_cast<std::size_t>(image.width()) * 3);
  while (cinfo.next_scanline < cinfo.image_height) {
    // libjpeg advances next_scanline with each row written, which is what ends this loop.
    const int y = static_cast<int>(cinfo.next_scanline);
    for (int x = 0; x < image.width(); ++x) {
      const std::uint8_t* p = image.Pixel(x, y);
      for (int c = 0; c < 3; ++c) row[x * 3 + c] = p[c];
    }
    JSAMPROW rows[] = {row.data()};
    jpeg_write_scanlines(&cinfo, rows, 1);
  }
  jpeg_finish_compress(&cinfo);
  jpeg_destroy_compress(&cinfo);
  std::fclose(file);
}

Image ReadJpeg(const std::filesystem::path& path) {
  jpeg_decompress_struct cinfo{};
  jpeg_error_mgr jerr{};
  cinfo.err = jpeg_std_error(&jerr);
  jpeg_create_decompress(&cinfo);
  std::FILE* file = OpenOrExit(path, "rb");
  jpeg_stdio_src(&cinfo, file);
  jpeg_read_header(&cinfo, TRUE);
  // Takes effect only between reading the header and starting decompression. It guarantees the
  // three samples per pixel that the row buffer is sized for.
  cinfo.out_color_space = JCS_RGB;
  jpeg_start_decompress(&cinfo);

  // The output size is final only once decompression has started.
  Image image(static_cast<int>(cinfo.output_width), static_cast<int>(cinfo.output_height));
  std::vector<JSAMPLE> row(static_cast<std::size_t>(cinfo.output_width) * 3);
  while (cinfo.output_scanline < cinfo.output_height) {
    const int y = static_cast<int>(cinfo.output_scanline);
    JSAMPROW rows[] = {row.data()};
    jpeg_read_scanlines(&cinfo, rows, 1);
    for (int x = 0; x < image.width(); ++x) {
      std::uint8_t* p = image.Pixel(x, y);
      for (int c = 0; c < 3; ++c) p[c] = row[x * 3 + c];
      // JPEG stores no alpha, so each pixel is made opaque.
      p[3] = 255;
    }
  }
  jpeg_finish_decompress(&cinfo);
  jpeg_destroy_decompress(&cinfo);
  std::fclose(file);
  return image;
}

}  // namespace picturegen
