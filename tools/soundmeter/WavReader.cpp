// A small RIFF walker: finds "fmt " and "data" among any other chunks and checks every size it reads.
#include "WavReader.h"

#include <cstdint>
#include <fstream>
#include <iterator>
#include <string_view>

namespace soundmeter {
namespace {

// Loads the whole file into one string and walks its chunks as views into it, so the string must
// outlive the decoding. The walk only notes where the format and the data lie; they are
// interpreted afterwards, so they may come in either order, and the last one wins if a chunk is
// repeated. The format is checked before any sample is decoded, because the decoding divides by
// values taken from it.
constexpr uint16_t kPcmTag = 1;

struct Format {
  int channels = 0;
  int sample_rate = 0;
  int bits = 0;
};

// Unsigned little-endian integer of `bytes` bytes at `at`.
uint32_t Le(std::string_view bytes, size_t at, int count) {
  uint32_t value = 0;
  // Starts at the highest byte: the bytes 0x22 0x56 give 0x5622, which is 22050.
  for (int i = count - 1; i >= 0; --i) value = (value << 8) | static_cast<uint8_t>(bytes[at + i]);
  return value;
}

std::string ReadWhole(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) throw WavError("cannot open the file");
  std::string bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
  if (file.bad()) throw WavError("cannot read the file");
  return bytes;
}

Format ParseFormat(std::string_view chunk) {
  if (chunk.size() < 16) throw WavError("the format chunk is too short");
  if (Le(chunk, 0, 2) != kPcmTag) throw WavError("not integer PCM");
  const Format format{.channels = static_cast<int>(Le(chunk, 2, 2)),
                      .sample_rate = static_cast<int>(Le(chunk, 4, 4)),
                      .bits = static_cast<int>(Le(chunk, 14, 2))};
  if (format.channels < 1) throw WavError("no channels");
  // A rate above 2^31 - 1 turns negative in the cast and is rejected here too.
  if (format.sample_rate < 1) throw WavError("no sample rate");
  if (format.bits != 8 && format.bits != 16 && format.bits != 24 && format.bits != 32) {
    throw WavError("unsupported sample size of " + std::to_string(format.bits) + " bits");
  }
  return format;
}

// One sample scaled so that full scale is 1.0; 8-bit WAV samples are unsigned around 128.
double SampleAt(std::string_view data, size_t at, int bits) {
  const int bytes = bits / 8;
  if (bits == 8) return (static_cast<double>(Le(data, at, 1)) - 128.0) / 128.0;
  // With the sign bit on top, one divisor fits 16, 24 and 32 bits: 16-bit 0xC000 becomes
  // 0xC0000000, which reads as -2^30 and gives -0.5.
  const uint32_t raw = Le(data, at, bytes) << (32 - bits);  // sign bit to the top
  return static_cast<double>(static_cast<int32_t>(raw)) / 2147483648.0;
}

Recording Decode(std::string_view data, const Format& format) {
  const size_t frame_bytes = static_cast<size_t>(format.channels) * (format.bits / 8);
  // A partial frame at the end is dropped: 10 bytes of 16-bit stereo make 2 frames.
  const size_t frames = data.size() / frame_bytes;
  if (frames == 0) throw WavError("no samples");
  Recording recording{.sample_rate = format.sample_rate, .samples = std::vector<double>(frames)};
  for (size_t frame = 0; frame < frames; ++frame) {
    double sum = 0.0;
    for (int channel = 0; channel < format.channels; ++channel) {
      sum += SampleAt(data, frame * frame_bytes + channel * (format.bits / 8), format.bits);
    }
    recording.samples[frame] = sum / format.channels;
  }
  return recording;
}

}  // namespace

Recording ReadWav(const std::string& path) {
  const std::string bytes = ReadWhole(path);
  const std::string_view file(bytes);
  if (file.size() < 12 || file.substr(0, 4) != "RIFF" || file.substr(8, 4) != "WAVE") {
    throw WavError("not a WAV file");
  }
  std::string_view format_chunk;
  std::string_view data_chunk;
  for (size_t at = 12; at + 8 <= file.size();) {
    const std::string_view id = file.substr(at, 4);
    const size_t size = Le(file, at + 4, 4);
    // The loop condition guarantees at + 8 <= file.size(), so this subtraction cannot wrap around.
    if (size > file.size() - at - 8) throw WavError("the chunk \"" + std::string(id) + "\" is cut off");
    const std::string_view body = file.substr(at + 8, size);
    if (id == "fmt ") format_chunk = body;
    if (id == "data") data_chunk = body;
    at += 8 + size + (size % 2);  // chunks are padded to an even length
  }
  if (format_chunk.empty()) throw WavError("no format chunk");
  // A null pointer means that no data chunk was met; an empty chunk still points into the file and
  // is left for Decode to reject as having no samples.
  if (data_chunk.data() == nullptr) throw WavError("no data chunk");
  return Decode(data_chunk, ParseFormat(format_chunk));
}

}  // namespace soundmeter
