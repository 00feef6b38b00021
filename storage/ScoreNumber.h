// The score in a score file: read leniently, written in one exact form.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace storage {

// The longest first word that is read: a number padded with zeros up to here keeps its value; a longer
// word is no score file of ours and is refused, however it goes on.
inline constexpr std::size_t kScoreWordLimit = 64 * 1024;

// A stream of bytes pulled one at a time, such as the content of an open file.
class ByteSource {
 public:
  virtual ~ByteSource() = default;

  // The next byte, or nothing at the end. May throw IoError when reading fails.
  virtual std::optional<uint8_t> NextByte() = 0;
};

// Reads the score from the start of a score file and drops the rest of the line
// it stands on; nothing after that line is pulled from `source`.
//
// Control bytes and blanks (codes 0 to 32) before the number are skipped; a
// Ctrl-Z byte ends the file wherever it stands. A file that ends before any
// other byte holds 0. The number is the first word, of at most kScoreWordLimit
// bytes, however far into the file it starts: an optional sign, then decimal digits or a hexadecimal
// form ("$", "x", "X", "0x" or "0X" and hexadecimal digits). Decimal numbers must fit a signed 32-bit
// integer; hexadecimal ones at most FFFFFFFF, taken as a two's complement bit pattern that a "-"
// negates. Anything else throws IoError(106).
int32_t ReadScoreNumber(ByteSource& source);
int32_t ReadScoreNumber(std::string_view content);

// The bytes a score is saved as: its decimal digits, "-" before negative
// numbers, no blanks and no line end.
std::string ScoreText(int32_t score);

}  // namespace storage
