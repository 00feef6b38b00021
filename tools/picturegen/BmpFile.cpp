// Writing and reading the two bitmap layouts the pictures use.
#include "BmpFile.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace picturegen {
namespace {

// Turns an Image into the bytes of a bitmap file and back. Both writers build the whole file in
// memory through LittleEndianWriter, headers first and then pixels from the lowest row up, and
// hand it to Save in one piece. ReadBmp loads a file whole and picks values out by position
// through LittleEndianReader, which checks the bounds of each read. Failures go through Fail,
// which ends the process, so callers get no error value to test.
constexpr int kFileHeaderSize = 14;
constexpr int kInfoHeaderSize = 40;
constexpr int kV4HeaderSize = 108;
constexpr std::uint32_t kBiRgb = 0;
constexpr std::uint32_t kBiBitfields = 3;
constexpr std::uint32_t kSrgbColourSpace = 0x73524742;  // 'sRGB'
constexpr std::int32_t kPixelsPerMetre = 3780;          // 96 pixels per inch

// Being noreturn, it lets callers go straight on after a failed check without a return of their
// own.
[[noreturn]] void Fail(const std::filesystem::path& path, const char* why) {
  std::fprintf(stderr, "picturegen: %s: %s\n", path.c_str(), why);
  std::exit(1);
}

// Appends only and can't go back to patch a field, so sizes and offsets must be worked out before
// the headers are written.
class LittleEndianWriter {
 public:
  void U16(std::uint32_t value) { Bytes(value, 2); }
  void U32(std::uint32_t value) { Bytes(value, 4); }
  void Zeros(int count) { bytes_.insert(bytes_.end(), count, 0); }
  const std::vector<std::uint8_t>& bytes() const { return bytes_; }

 private:
  // Lowest byte first whatever the byte order of the host; bits above the given count are dropped.
  // U16(0x4D42) appends 0x42, then 0x4D.
  void Bytes(std::uint32_t value, int count) {
    for (int i = 0; i < count; ++i) bytes_.push_back((value >> (8 * i)) & 0xFF);
  }
  std::vector<std::uint8_t> bytes_;
};

void WriteFileHeader(LittleEndianWriter& out, std::uint32_t file_size, std::uint32_t pixel_offset) {
  out.U16('B' | ('M' << 8));
  out.U32(file_size);
  out.U32(0);  // reserved
  out.U32(pixel_offset);
}

// The fields that BITMAPINFOHEADER and BITMAPV4HEADER share.
void WriteCommonInfo(LittleEndianWriter& out, std::uint32_t header_size, const Image& image, int bits,
                     std::uint32_t compression, std::uint32_t pixel_bytes) {
  // These eleven fields add up to 40 bytes, which completes a BITMAPINFOHEADER; the V4 writer has
  // to append the other 68 itself.
  out.U32(header_size);
  out.U32(static_cast<std::uint32_t>(image.width()));
  out.U32(static_cast<std::uint32_t>(image.height()));  // positive: bottom-up
  out.U16(1);                                           // planes
  out.U16(static_cast<std::uint32_t>(bits));
  out.U32(compression);
  out.U32(pixel_bytes);
  out.U32(kPixelsPerMetre);
  out.U32(kPixelsPerMetre);
  out.U32(0);  // colours used
  out.U32(0);  // important colours
}

// Rounds a row up to a multiple of 4 bytes. At 16 bits, 41 pixels need 82 bytes and get 84, while
// 42 pixels fill 84 exactly.
int RowBytes(int width, int bits) { return (width * bits / 8 + 3) / 4 * 4; }

// Adding 127 before the division rounds to the nearest step: 128 gives 4095 / 255 = 16, and 255
// gives 31.
std::uint32_t To5Bits(std::uint8_t value) { return (value * 31u + 127) / 255; }

// A failed open leaves the stream in a failed state and turns the write into a no-op, so the one
// check below catches that too.
void Save(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes) {
  std::ofstream file(path, std::ios::binary);
  file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  if (!file) Fail(path, "cannot write");
}

// Keeps references, not copies: the path and the bytes must outlive the reader.
class LittleEndianReader {
 public:
  LittleEndianReader(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes)
      : path_(path), bytes_(bytes) {}
  std::uint32_t U16(std::size_t at) const { return Bytes(at, 2); }
  std::uint32_t U32(std::size_t at) const { return Bytes(at, 4); }

 private:
  std::uint32_t Bytes(std::size_t at, int count) const {
    // In a 20-byte file, U32(18) would need 22 bytes and ends here; an empty file already fails at
    // the signature.
    if (at + count > bytes_.size()) Fail(path_, "truncated bitmap");
    std::uint32_t value = 0;
    for (int i = 0; i < count; ++i) value |= bytes_[at + i] << (8 * i);
    return value;
  }
  const std::filesystem::path& path_;
  const std::vector<std::uint8_t>& bytes_;
};

// Repeats the top bits in the low ones so that the range is filled: 31 becomes 248 | 7 = 255, and
// 16 becomes 128 | 4 = 132, which To5Bits turns back into 16.
std::uint8_t From5Bits(std::uint32_t value) {
  return static_cast<std::uint8_t>((value << 3) | (value >> 2));
}

}  // namespace

void WriteBmp16(const std::filesystem::path& path, const Image& image) {
  const int row_bytes = RowBytes(image.width(), 16);
  const std::uint32_t pixel_bytes = row_bytes * image.height();
  // Pixels start at byte 54. A 41 × 41 picture then has 84 * 41 = 3444 pixel bytes and a file size
  // of 3498.
  const std::uint32_t offset = kFileHeaderSize + kInfoHeaderSize;
  LittleEndianWriter out;
  WriteFileHeader(out, offset + pixel_bytes, offset);
  WriteCommonInfo(out, kInfoHeaderSize, image, 16, kBiRgb, pixel_bytes);
  for (int y = image.height() - 1; y >= 0; --y) {
    for (int x = 0; x < image.width(); ++x) {
      const std::uint8_t* p = image.Pixel(x, y);
      // Red lands in bits 10 to 14, and bit 15 stays 0. Pure red is 31 << 10 = 0x7C00.
      out.U16(To5Bits(p[0]) << 10 | To5Bits(p[1]) << 5 | To5Bits(p[2]));
    }
    // Must match RowBytes, or every later row would shift: 2 bytes for an odd width, none for an
    // even one.
    out.Zeros(row_bytes - image.width() * 2);
  }
  Save(path, out.bytes());
}

void WriteBmp32(const std::filesystem::path& path, const Image& image) {
  // Rows of 4-byte pixels are already aligned, so no padding is counted or written.
  const std::uint32_t pixel_bytes = image.width() * 4 * image.height();
  const std::uint32_t offset = kFileHeaderSize + kV4HeaderSize;
  LittleEndianWriter out;
  WriteFileHeader(out, offset + pixel_bytes, offset);
  WriteCommonInfo(out, kV4HeaderSize, image, 32, kBiBitfields, pixel_bytes);
  // From here to the pixels, 16 bytes of masks, 4 of colour space and 48 of zeros bring the header
  // from 40 to the declared 108 bytes.
  out.U32(0x00FF0000);  // red mask
  out.U32(0x0000FF00);  // green mask
  out.U32(0x000000FF);  // blue mask
  out.U32(0xFF000000);  // alpha mask
  out.U32(kSrgbColourSpace);
  out.Zeros(36 + 12);  // end points and gamma, unused with sRGB
  for (int y = image.height() - 1; y >= 0; --y) {
    for (int x = 0; x < image.width(); ++x) {
      const std::uint8_t* p = image.Pixel(x, y);
      // Alpha is cast first because a byte is promoted to signed int, where 128 << 24 would not
      // fit. In the file the bytes run blue, green, red, alpha.
      out.U32(static_cast<std::uint32_t>(p[3]) << 24 | p[0] << 16 | p[1] << 8 | p[2]);
    }
  }
  Save(path, out.bytes());
}

Image ReadBmp(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) Fail(path, "cannot open");
  const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(file),
                                        std::istreambuf_iterator<char>()};
  const LittleEndianReader in(path, bytes);
  if (in.U16(0) != ('B' | ('M' << 8))) Fail(path, "not a bitmap");
  // The pixel offset sits in the file header; the other positions are 14 plus the place in the
  // info header, such as 14 + 4 = 18 for the width.
  const std::uint32_t offset = in.U32(10);
  const int width = static_cast<int>(in.U32(18));
  const int signed_height = static_cast<std::int32_t>(in.U32(22));
  const int bits = static_cast<int>(in.U16(28));
  const std::uint32_t compression = in.U32(30);
  // The sign of the height gives the row order; the size itself is the absolute value.
  const bool bottom_up = signed_height > 0;
  const int height = bottom_up ? signed_height : -signed_height;
  if (!(bits == 16 && compression == kBiRgb) && !(bits == 32 && compression == kBiBitfields)) {
    Fail(path, "only 16-bit BI_RGB and 32-bit BI_BITFIELDS bitmaps are read");
  }
  const int row_bytes = RowBytes(width, bits);
  Image image(width, height);
  for (int y = 0; y < height; ++y) {
    // Image row 0 is the top one. In a bottom-up file 41 rows high it is stored last, at offset +
    // 40 * row_bytes; in a top-down file it comes first.
    const std::size_t row =
        offset + static_cast<std::size_t>(bottom_up ? height - 1 - y : y) * row_bytes;
    for (int x = 0; x < width; ++x) {
      std::uint8_t* p = image.Pixel(x, y);
      if (bits == 16) {
        const std::uint32_t v = in.U16(row + x * 2);
        p[0] = From5Bits((v >> 10) & 31);
        p[1] = From5Bits((v >> 5) & 31);
        p[2] = From5Bits(v & 31);
        // The 16-bit layout carries no alpha, so its pixels come back opaque.
        p[3] = 255;
      } else {
        const std::uint32_t v = in.U32(row + x * 4);
        p[0] = (v >> 16) & 0xFF;
        p[1] = (v >> 8) & 0xFF;
        p[2] = v & 0xFF;
        p[3] = v >> 24;
      }
    }
  }
  return image;
}

}  // namespace picturegen
