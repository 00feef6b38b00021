// Reading a score from a file's bytes, and the form a score is written in.
#include "storage/ScoreNumber.h"

#include <optional>

#include "storage/IoError.h"

namespace storage {
namespace {

constexpr uint8_t kEndOfFileMark = 26;  // Ctrl-Z
constexpr uint8_t kLastBlank = 32;
constexpr uint8_t kLineFeed = '\n';
constexpr uint64_t kMaxHexValue = 0xFFFFFFFF;
constexpr uint64_t kMaxPositive = 2147483647;
constexpr uint64_t kMaxNegated = 2147483648;

// Looks one byte ahead of a source and stops for good at its end or at a
// Ctrl-Z, so that nothing behind either is ever pulled.
class TextCursor {
 public:
  static constexpr int kEnd = -1;

  explicit TextCursor(ByteSource& source) : source_(source) {}

  // The byte ahead, or kEnd.
  int Peek() {
    if (ahead_ == kNothingAhead) {
      const std::optional<uint8_t> byte = source_.NextByte();
      ahead_ = byte && *byte != kEndOfFileMark ? *byte : kEnd;
    }
    return ahead_;
  }

  // Moves past the byte ahead; the end is never left.
  void Advance() {
    if (ahead_ != kEnd) ahead_ = kNothingAhead;
  }

 private:
  static constexpr int kNothingAhead = -2;

  ByteSource& source_;
  int ahead_ = kNothingAhead;
};

bool IsBlank(int byte) { return byte <= kLastBlank; }

// Skips blanks; true when a word follows.
bool SkipBlanks(TextCursor& cursor) {
  while (cursor.Peek() != TextCursor::kEnd && IsBlank(cursor.Peek())) {
    cursor.Advance();
  }
  return cursor.Peek() != TextCursor::kEnd;
}

// The whole word: a valid number padded with zeros must keep its value. One past the limit is no
// number, whatever follows; it is not held in memory.
std::string ReadWord(TextCursor& cursor) {
  std::string word;
  while (cursor.Peek() != TextCursor::kEnd && !IsBlank(cursor.Peek())) {
    if (word.size() == kScoreWordLimit) throw IoError(kIoInvalidNumericInput);
    word.push_back(static_cast<char>(cursor.Peek()));
    cursor.Advance();
  }
  return word;
}

// Drops everything up to and including the next line feed.
void SkipRestOfLine(TextCursor& cursor) {
  while (cursor.Peek() != TextCursor::kEnd) {
    const int byte = cursor.Peek();
    cursor.Advance();
    if (byte == kLineFeed) return;
  }
}

std::optional<int> HexDigitValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return std::nullopt;
}

// The digits of a number in `base` up to `limit`, or nothing when they are
// missing, hold another byte or exceed the limit.
std::optional<uint64_t> ParseDigits(std::string_view digits, int base, uint64_t limit) {
  if (digits.empty()) return std::nullopt;
  uint64_t value = 0;
  for (char c : digits) {
    const std::optional<int> digit = HexDigitValue(c);
    if (!digit || *digit >= base) return std::nullopt;
    value = value * base + *digit;
    if (value > limit) return std::nullopt;
  }
  return value;
}

// Removes a hexadecimal prefix; "0x" is tried before the single "0" digit.
bool ConsumeHexPrefix(std::string_view& text) {
  for (std::string_view prefix : {"0x", "0X", "$", "x", "X"}) {
    if (text.starts_with(prefix)) {
      text.remove_prefix(prefix.size());
      return true;
    }
  }
  return false;
}

std::optional<int32_t> ParseWord(std::string_view word) {
  const bool negative = word.starts_with('-');
  if (negative || word.starts_with('+')) word.remove_prefix(1);
  if (ConsumeHexPrefix(word)) {
    const std::optional<uint64_t> bits = ParseDigits(word, 16, kMaxHexValue);
    if (!bits) return std::nullopt;
    // Two's complement: the conversion wraps, so -$80000000 stays the lowest
    // value instead of overflowing.
    const uint32_t pattern = static_cast<uint32_t>(*bits);
    return static_cast<int32_t>(negative ? 0u - pattern : pattern);
  }
  const std::optional<uint64_t> magnitude = ParseDigits(word, 10, negative ? kMaxNegated : kMaxPositive);
  if (!magnitude) return std::nullopt;
  const int64_t value = static_cast<int64_t>(*magnitude);
  return static_cast<int32_t>(negative ? -value : value);
}

class StringByteSource : public ByteSource {
 public:
  explicit StringByteSource(std::string_view content) : content_(content) {}

  std::optional<uint8_t> NextByte() override {
    if (position_ == content_.size()) return std::nullopt;
    return static_cast<uint8_t>(content_[position_++]);
  }

 private:
  std::string_view content_;
  std::string_view::size_type position_ = 0;
};

}  // namespace

int32_t ReadScoreNumber(ByteSource& source) {
  TextCursor cursor(source);
  if (!SkipBlanks(cursor)) return 0;
  const std::optional<int32_t> score = ParseWord(ReadWord(cursor));
  if (!score) throw IoError(kIoInvalidNumericInput);
  SkipRestOfLine(cursor);
  return *score;
}

int32_t ReadScoreNumber(std::string_view content) {
  StringByteSource source(content);
  return ReadScoreNumber(source);
}

std::string ScoreText(int32_t score) { return std::to_string(score); }

}  // namespace storage
