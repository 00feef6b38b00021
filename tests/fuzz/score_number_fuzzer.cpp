// libFuzzer target for the score reader. Besides not crashing, it checks that
// only "Invalid numeric input" escapes, that a decimal word gives the value a
// separate parser finds in it, and that every score read back from its
// written form is the same score.
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "storage/IoError.h"
#include "storage/ScoreNumber.h"

namespace {

using storage::IoError;
using storage::kIoInvalidNumericInput;
using storage::ReadScoreNumber;
using storage::ScoreText;

void Check(bool condition, const char* what) {
  if (condition) return;
  std::fprintf(stderr, "property broken: %s\n", what);
  std::abort();
}

std::optional<int32_t> ReadOrInvalid(std::string_view content) {
  try {
    return ReadScoreNumber(content);
  } catch (const IoError& error) {
    Check(error.Code() == kIoInvalidNumericInput, "an error other than 106");
    return std::nullopt;
  }
}

// The first word, whole however long (the reader refuses one past kScoreWordLimit), or nothing when the
// file is blank or a Ctrl-Z comes first.
std::optional<std::string_view> FirstWord(std::string_view content) {
  const auto is_blank = [](char c) { return static_cast<uint8_t>(c) <= 32; };
  std::string_view::size_type start = 0;
  while (start < content.size() && is_blank(content[start])) {
    if (content[start] == '\x1a') return std::nullopt;
    ++start;
  }
  if (start == content.size()) return std::nullopt;
  std::string_view::size_type end = start;
  while (end < content.size() && !is_blank(content[end])) ++end;
  return content.substr(start, end - start);
}

// An optional sign and decimal digits only; nothing for any other word.
std::optional<std::optional<int32_t>> DecimalValue(std::string_view word) {
  const bool signed_word = word.starts_with('+') || word.starts_with('-');
  const std::string_view digits = word.substr(signed_word ? 1 : 0);
  if (digits.empty() || digits.find_first_not_of("0123456789") != std::string_view::npos) {
    return std::nullopt;
  }
  // from_chars takes a "-" but no "+".
  const std::string_view number = word.starts_with('+') ? digits : word;
  int32_t value = 0;
  const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
  if (error != std::errc() || end != number.data() + number.size()) {
    return std::optional<int32_t>();  // out of range: invalid
  }
  return std::optional<int32_t>(value);
}

bool IsWrittenForm(const std::string& text) {
  const std::string_view digits = text.starts_with('-') ? std::string_view(text).substr(1) : text;
  return !digits.empty() && digits.size() <= 10 &&
         digits.find_first_not_of("0123456789") == std::string_view::npos &&
         (digits == "0" || digits[0] != '0') && text != "-0";
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view content(reinterpret_cast<const char*>(data), size);
  const std::optional<int32_t> score = ReadOrInvalid(content);

  const std::optional<std::string_view> word = FirstWord(content);
  if (!word) Check(score == 0, "a blank file does not read as 0");
  if (word && word->size() > storage::kScoreWordLimit) Check(!score, "a word past its limit reads");
  if (word && word->size() <= storage::kScoreWordLimit) {
    if (const std::optional<std::optional<int32_t>> decimal = DecimalValue(*word)) {
      Check(*decimal == score, "a decimal word reads as another value");
    }
  }

  if (score) {
    const std::string text = ScoreText(*score);
    Check(IsWrittenForm(text), "the written form is not plain decimal");
    Check(ReadOrInvalid(text) == score, "the written form reads differently");
    Check(ReadOrInvalid(" \r\n" + text + "\nnext") == score,
          "the written form reads differently among blanks");
  }
  return 0;
}
