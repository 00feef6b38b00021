// Escaping every character HTML gives a meaning to, and numbers by std::to_chars: the same digits
// whatever the locale.
#include "report/markup/Markup.h"

#include <charconv>
#include <iterator>

namespace report {

Markup Markup::Escaped(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (const char c : text) {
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
