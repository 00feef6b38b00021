// Decoding UTF-8 by its table of well-formed byte sequences: overlong forms, surrogates and code
// points past U+10FFFF are no characters.
#include "report/markup/Utf8Text.h"

namespace report {
namespace {

constexpr unsigned char kC1Lead = 0xC2;  // U+0080 to U+009F are 0xC2 0x80 to 0xC2 0x9F
constexpr unsigned char kC1Last = 0x9F;

unsigned char ByteAt(std::string_view text, size_t at) { return static_cast<unsigned char>(text[at]); }

// How many bytes follow a lead byte, and the range the first of them must lie in; 0: no lead byte.
struct Lead {
  size_t following;
  unsigned char low = 0x80;
  unsigned char high = 0xBF;
};

Lead LeadOf(unsigned char byte) {
  if (byte >= 0xC2 && byte <= 0xDF) return {1};
  if (byte == 0xE0) return {2, 0xA0};
  if (byte == 0xED) return {2, 0x80, 0x9F};
  if (byte >= 0xE1 && byte <= 0xEF) return {2};
  if (byte == 0xF0) return {3, 0x90};
  if (byte == 0xF4) return {3, 0x80, 0x8F};
  if (byte >= 0xF1 && byte <= 0xF3) return {3};
  return {0};
}

}  // namespace

Utf8Character CharacterAt(std::string_view text, size_t at) {
  const unsigned char first = ByteAt(text, at);
  if (first < 0x80) return {1, true, first < 0x20 || first == 0x7F};
  const Lead lead = LeadOf(first);
  if (lead.following == 0 || text.size() - at <= lead.following) return {1, false, false};
  const unsigned char second = ByteAt(text, at + 1);
  if (second < lead.low || second > lead.high) return {1, false, false};
  for (size_t i = 2; i <= lead.following; ++i) {
    if ((ByteAt(text, at + i) & 0xC0) != 0x80) return {1, false, false};
  }
  return {lead.following + 1, true, first == kC1Lead && second <= kC1Last};
}

std::string HexEscaped(std::string_view bytes) {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string escaped;
  for (const char byte : bytes) {
    const unsigned char value = static_cast<unsigned char>(byte);
    escaped += {'\\', 'x', kHex[value >> 4], kHex[value & 0x0F]};
  }
  return escaped;
}

}  // namespace report
