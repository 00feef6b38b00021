// Reading binary PPM files.
#include "tests/e2e/Image.h"

#include <cctype>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>

namespace e2e {
namespace {

// A header field: skips blanks and comments, then reads a decimal number.
int ReadHeaderNumber(std::istream& in) {
  // Peeks rather than reads, so the number's first digit is still in the stream for the extraction
  // below.
  for (int c = in.peek(); c != EOF; c = in.peek()) {
    if (c == '#') {
      std::string comment;
      std::getline(in, comment);
    } else if (std::isspace(c)) {
      in.get();
    } else {
      break;
    }
  }
  // Without a number the result is -1 or 0, and ReadPpm refuses both.
  int number = -1;
  in >> number;
  return number;
}

}  // namespace

std::ostream& operator<<(std::ostream& out, const Rgb& colour) {
  // Room for the hash sign, six hex digits and the terminating zero.
  char text[8];
  std::snprintf(text, sizeof text, "#%02X%02X%02X", colour.r, colour.g, colour.b);
  return out << text;
}

Image::Image(Size size, std::vector<Rgb> pixels) : size_(size), pixels_(std::move(pixels)) {
  // Image::At indexes by row and width without a check, so there must be exactly one pixel per
  // position.
  if (pixels_.size() != static_cast<size_t>(size.width) * size.height) {
    throw std::invalid_argument("pixel count does not match the image size");
  }
}

Image ReadPpm(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::string magic(2, '\0');
  in.read(magic.data(), 2);
  if (!in || magic != "P6") throw std::runtime_error(path.string() + " is not a binary PPM file");
  const int width = ReadHeaderNumber(in);
  const int height = ReadHeaderNumber(in);
  const int max_value = ReadHeaderNumber(in);
  in.get();  // the single blank that ends the header
  if (!in || width <= 0 || height <= 0 || max_value <= 0 || max_value > 65535) {
    throw std::runtime_error(path.string() + " has a PPM header we cannot read");
  }
  // Samples take two bytes once the maximum exceeds 255, the high byte first.
  const int bytes_per_sample = max_value < 256 ? 1 : 2;
  const std::vector<unsigned char> data{std::istreambuf_iterator<char>(in), {}};
  const size_t count = static_cast<size_t>(width) * height;
  // Only a shortage is an error; bytes after the last pixel are ignored.
  if (data.size() < count * 3 * bytes_per_sample) {
    throw std::runtime_error(path.string() + " ends before its last pixel");
  }
  auto sample = [&](size_t index) {
    const int value = bytes_per_sample == 1 ? data[index] : (data[2 * index] << 8) | data[2 * index + 1];
    // Scales to 0 to 255, rounding to the nearest: with a maximum of 1000, 128 becomes (32640 +
    // 500) / 1000 = 33. Even 65535 * 255 fits an int.
    return static_cast<uint8_t>((value * 255 + max_value / 2) / max_value);
  };
  std::vector<Rgb> pixels(count);
  for (size_t i = 0; i < count; ++i) pixels[i] = {sample(3 * i), sample(3 * i + 1), sample(3 * i + 2)};
  return Image({width, height}, std::move(pixels));
}

}  // namespace e2e
