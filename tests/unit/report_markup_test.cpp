// The page's markup type: escaped text, numbers that do not follow the locale, and nothing else in.
#include <gtest/gtest.h>

#include <clocale>
#include <cstdio>
#include <string>

#include "report/markup/Markup.h"

namespace {

using report::Markup;

TEST(MarkupTest, RecordedTextComesInOnlyEscaped) {
  const struct {
    const char* text;
    const char* markup;
  } kCases[] = {
      {"", ""},
      {"AS", "AS"},
      {"<script>alert('x')</script>", "&lt;script&gt;alert(&#39;x&#39;)&lt;/script&gt;"},
      {"a & b", "a &amp; b"},
      {"\" onload=\"x", "&quot; onload=&quot;x"},
      {"&amp;", "&amp;amp;"},
      {"девочка «ВВОД»", "девочка «ВВОД»"},
  };
  for (const auto& row : kCases) {
    EXPECT_EQ((Markup("<b>") + Markup::Escaped(row.text) + "</b>").Text(),
              std::string("<b>") + row.markup + "</b>")
        << row.text;
  }
}

// The charts' coordinates were written by printf("%.1f") without the ".0"; the same bytes, also
// where the locale writes a decimal comma.
TEST(MarkupTest, DecimalGivesPrintfsDigitsInAnyLocale) {
  const double kValues[] = {0,    -0.0, 0.04, 0.05,    0.25,  0.35, 1.95,  2.5,        12,
                            -0.5, -3.0, 34.0, 150.249, 99.95, 1e-9, 172.0, 1234567.85, 1e15};
  std::vector<std::string> expected;
  for (const double value : kValues) {
    char text[64];
    std::snprintf(text, sizeof text, "%.1f", value);
    std::string out = text;
    if (out.size() > 2 && out.ends_with(".0")) out.resize(out.size() - 2);
    expected.push_back(out);
  }
  const std::string before = std::setlocale(LC_NUMERIC, nullptr);
  const bool comma_locale = std::setlocale(LC_NUMERIC, "ru_RU.UTF-8") != nullptr;
  for (size_t i = 0; i < std::size(kValues); ++i)
    EXPECT_EQ(Markup::Decimal(kValues[i]).Text(), expected[i]) << kValues[i] << " " << comma_locale;
  std::setlocale(LC_NUMERIC, before.c_str());
}

TEST(MarkupTest, IntegerIsPlainDigits) {
  EXPECT_EQ(Markup::Integer(0).Text(), "0");
  EXPECT_EQ(Markup::Integer(-42).Text(), "-42");
  EXPECT_EQ(Markup::Integer(INT64_MIN).Text(), "-9223372036854775808");
}

}  // namespace
