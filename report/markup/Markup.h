// The page's markup as a type of its own: made only from our literal tags, escaped text and numbers.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

namespace report {

// A string literal of ours, taken at compile time: the constructor is consteval, so no text read at
// run time (the history's, a file's) can become one.
class Literal {
 public:
  // Implicit, so that a tag reads as itself: "<p>" + Html(text) + "</p>".
  template <size_t N>
  consteval Literal(const char (&literal)[N]) : text_(literal, N - 1) {
    if (literal[N - 1] != '\0') throw "a markup literal ends with its terminating zero";
  }
  constexpr std::string_view Text() const { return text_; }

 private:
  std::string_view text_;
};

// HTML that may go on the page as it is. It is built from Literal, from escaped text and from
// numbers, and grows only by itself: there is no way in for a std::string, so recorded text reaches
// the page only escaped.
class Markup {
 public:
  Markup() = default;
  Markup(Literal literal) : text_(literal.Text()) {}

  // Text of any origin with & < > " ' escaped, so it can stand in element content and in quoted
  // attributes; a control character but the line's end and the tab shown as \x1b, and a byte that
  // is no UTF-8 as U+FFFD, so that the page is valid UTF-8 whatever a name held.
  static Markup Escaped(std::string_view text);
  // A whole number in decimal digits.
  static Markup Integer(int64_t value);
  // One decimal place, without a trailing ".0": 12, 12.5, -0.5.
  static Markup Decimal(double value);

  Markup& operator+=(const Markup& more) {
    text_ += more.text_;
    return *this;
  }
  Markup& operator+=(Literal more) {
    text_ += more.Text();
    return *this;
  }
  friend Markup operator+(Markup first, const Markup& second) { return first += second; }
  friend Markup operator+(Markup first, Literal second) { return first += second; }
  friend Markup operator+(Literal first, const Markup& second) { return Markup(first) += second; }

  bool empty() const { return text_.empty(); }
  const std::string& Text() const { return text_; }

 private:
  struct Made {};  // only the factories above make markup from a std::string
  Markup(Made, std::string text) : text_(std::move(text)) {}

  std::string text_;
};

// The short name at the call sites: "<td>" + Html(text) + "</td>".
inline Markup Html(std::string_view text) { return Markup::Escaped(text); }

// The guard itself: text of run time cannot be taken for markup, not even explicitly.
static_assert(!std::is_constructible_v<Markup, std::string>);
static_assert(!std::is_constructible_v<Markup, std::string_view>);
static_assert(!std::is_constructible_v<Markup, const char*>);
static_assert(!std::is_constructible_v<Literal, const char*>);
static_assert(!std::is_convertible_v<Markup, std::string>);

}  // namespace report
