// Escaping every character HTML gives a meaning to, every control character and every byte that is no
// UTF-8, and numbers by std::to_chars: the same digits whatever the locale.
#include "report/markup/Markup.h"

#include <charconv>
#include <iterator>

#include "report/markup/Utf8Text.h"

namespace report {
namespace {

// U+FFFD, in place of a byte that is no UTF-8: a page that is not valid UTF-8 is no page.
constexpr std::string_view kReplacementCharacter = "\xEF\xBF\xBD";

void AppendEscaped(std::string& out, char c) {
  switch (c) {
    case '&':
      out += "&amp;";
      break;
    case '<':
      out += "&lt;";
      break;
    case '>':
      out += "&gt;";
      break;
    case '"':
      out += "&quot;";
      break;
    case '\'':
      out += "&#39;";
      break;
    default:
      out += c;
  }
}

}  // namespace

Markup Markup::Escaped(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  ForEachCharacter(text, [&out](std::string_view bytes, const Utf8Character& character) {
    if (!character.valid) {
      out += kReplacementCharacter;
    } else if (character.control && bytes != "\n" && bytes != "\t") {
      out += HexEscaped(bytes);
    } else if (character.size == 1) {
      AppendEscaped(out, bytes[0]);
    } else {
      out += bytes;
    }
  });
  return Markup(Made{}, std::move(out));
}

Markup Markup::Integer(int64_t value) {
  char digits[24];
  const std::to_chars_result end = std::to_chars(std::begin(digits), std::end(digits), value);
  return Markup(Made{}, std::string(digits, end.ptr));
}

Markup Markup::Decimal(double value) {
  char digits[400];  // fixed notation of the largest double with one decimal place fits
  const std::to_chars_result end =
      std::to_chars(std::begin(digits), std::end(digits), value, std::chars_format::fixed, 1);
  std::string_view text(digits, end.ptr - digits);
  if (text.ends_with(".0")) text.remove_suffix(2);
  return Markup(Made{}, std::string(text));
}

}  // namespace report
