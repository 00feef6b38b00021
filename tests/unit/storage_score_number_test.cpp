// Reading a score from file bytes and the exact form a score is written in.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include "storage/ScoreNumber.h"
#include "tests/support/IoErrorExpectation.h"

namespace {

using namespace std::string_view_literals;
using storage::ByteSource;
using storage::ReadScoreNumber;
using storage::ScoreText;

// Feeds byte strings to ReadScoreNumber and compares the score, or the error, with a table, then
// checks the text ScoreText gives back. The ReadCase tables are grouped by theme and share a
// single parameterised test body. A separate test passes ReadScoreNumber a ByteSource that counts
// its bytes, which shows where reading stops as well as what was read.
constexpr int32_t kLowest = std::numeric_limits<int32_t>::min();
constexpr int32_t kHighest = std::numeric_limits<int32_t>::max();
constexpr std::optional<int32_t> kInvalid = std::nullopt;

struct ReadCase {
  // Only a view, so the bytes must outlive the test run: literals do, and longer contents are
  // built as strings at namespace scope.
  std::string_view content;
  std::optional<int32_t> score;  // nothing: "Invalid numeric input"
};

// Long contents are shown by their start and length.
void PrintTo(const ReadCase& read_case, std::ostream* out) {
  constexpr std::size_t kShown = 40;
  *out << testing::PrintToString(std::string(read_case.content.substr(0, kShown)));
  if (read_case.content.size() > kShown) *out << "... (" << read_case.content.size() << " bytes)";
}

class ReadScoreNumberTest : public testing::TestWithParam<ReadCase> {};

TEST_P(ReadScoreNumberTest, GivesScoreOrInvalidNumericInput) {
  const ReadCase& read_case = GetParam();
  // Asks whether a score is expected, not whether it is nonzero: an expected 0, as for empty
  // content, still takes the comparison.
  if (read_case.score) {
    EXPECT_EQ(ReadScoreNumber(read_case.content), *read_case.score);
    return;
  }
  storage_test::ExpectIoError([&] { ReadScoreNumber(read_case.content); }, 106, "Invalid numeric input");
}

// Many of these words run past 32 bytes, so that a reader cutting a word there would be caught.
// Cut at 32, the 31 zeros and "12" would read as 1 instead of 12, and the 32 zeros and "junk."
// would pass as 0 instead of failing.
const std::string kFortyZerosAndSeven = std::string(40, '0') + "7";
const std::string kThirtyOneZerosAndTwelve = std::string(31, '0') + "12";
const std::string kThirtyTwoZerosAndJunk = std::string(32, '0') + "junk.";
const std::string kThirtyOneZerosOneAndJunk = std::string(31, '0') + "1zzzz";
const std::string kMinusSevenIn33Bytes = "-" + std::string(31, '0') + "7";
const std::string kHexFFIn34Bytes = "0x" + std::string(30, '0') + "FF";
const std::string kThreeIn60KiB = std::string(60 * 1024, '0') + "3\n";
// One zero fewer than the limit plus the digit makes a word of exactly kScoreWordLimit bytes, the
// longest accepted. The next string is one byte longer and must be refused, although its value
// would also be 7.
const std::string kSevenAtTheWordLimit = std::string(storage::kScoreWordLimit - 1, '0') + "7";
const std::string kSevenPastTheWordLimit = std::string(storage::kScoreWordLimit, '0') + "7";
const std::string kSevenAfter100KiBOfZeros = std::string(100 * 1024, '0') + "7";
const std::string kLongHexMinusOne = "$00000000000000FFFFFFFF";

// Control bytes count as blanks before the number. The sv suffix keeps the content that starts
// with a zero byte from ending there, and the space after \x7 ends the escape, which would
// otherwise take in the 5.
INSTANTIATE_TEST_SUITE_P(Blanks, ReadScoreNumberTest,
                         testing::Values(ReadCase{"", 0}, ReadCase{" \t\r\n \n", 0},
                                         ReadCase{"\n\n   12", 12}, ReadCase{"\x00\x01\x1f\x7 5"sv, 5},
                                         ReadCase{"\t12\r\n", 12},
                                         ReadCase{"12 and more\nnext line 7", 12},
                                         ReadCase{"12\tjunk", 12}, ReadCase{"12\n\n99", 12},
                                         ReadCase{"12\rjunk", 12}, ReadCase{"12a", kInvalid},
                                         ReadCase{"0000000042", 42}));

// At most one sign is accepted, and a digit or hexadecimal prefix must follow it at once; a blank
// after the sign ends the word and leaves it without digits.
INSTANTIATE_TEST_SUITE_P(Signs, ReadScoreNumberTest,
                         testing::Values(ReadCase{"+5", 5}, ReadCase{"-5", -5}, ReadCase{"-0", 0},
                                         ReadCase{"+", kInvalid}, ReadCase{"-", kInvalid},
                                         ReadCase{"+-5", kInvalid}, ReadCase{"--5", kInvalid},
                                         ReadCase{"5-", kInvalid}, ReadCase{"- 5", kInvalid}));

// Hexadecimal digits give a 32-bit pattern, which is then read as signed: $FFFFFFFF is -1, and its
// negation is 1. Negating $80000000 wraps back to the lowest value. Leading zeros are free, but
// $100000000 needs a 33rd bit and is invalid.
INSTANTIATE_TEST_SUITE_P(Hexadecimal, ReadScoreNumberTest,
                         testing::Values(ReadCase{"$1F", 31}, ReadCase{"x1F", 31}, ReadCase{"X1F", 31},
                                         ReadCase{"0x1F", 31}, ReadCase{"0X1F", 31}, ReadCase{"$1f", 31},
                                         ReadCase{"+$1F", 31}, ReadCase{"-0x1F", -31},
                                         ReadCase{"$FFFFFFFF", -1}, ReadCase{"-$FFFFFFFF", 1},
                                         ReadCase{"$7FFFFFFF", kHighest}, ReadCase{"$80000000", kLowest},
                                         ReadCase{"-$80000000", kLowest}, ReadCase{kLongHexMinusOne, -1},
                                         ReadCase{"$100000000", kInvalid}, ReadCase{"$", kInvalid},
                                         ReadCase{"0x", kInvalid}, ReadCase{"x", kInvalid},
                                         ReadCase{"-X", kInvalid}, ReadCase{"$1G", kInvalid},
                                         ReadCase{"$-1", kInvalid}, ReadCase{"1F", kInvalid},
                                         ReadCase{"00x1F", kInvalid}, ReadCase{"0x$1F", kInvalid}));

// Decimal numbers never wrap, unlike hexadecimal ones: 2147483648 is invalid, while $80000000, the
// same magnitude, gives the lowest score.
INSTANTIATE_TEST_SUITE_P(
    Range, ReadScoreNumberTest,
    testing::Values(ReadCase{"2147483647", kHighest}, ReadCase{"-2147483648", kLowest},
                    ReadCase{"2147483648", kInvalid}, ReadCase{"-2147483649", kInvalid},
                    ReadCase{"99999999999999999999999999999999", kInvalid}, ReadCase{"1.5", kInvalid},
                    ReadCase{"1,5", kInvalid}, ReadCase{"1e3", kInvalid}));

// \032 is Ctrl-Z.
INSTANTIATE_TEST_SUITE_P(EndOfFileMark, ReadScoreNumberTest,
                         testing::Values(ReadCase{"\03212", 0}, ReadCase{"  \032  junk", 0},
                                         ReadCase{"12\03234", 12}, ReadCase{"-\0325", kInvalid}));

// A word is read whole up to its limit: padding keeps a number's value and hides no junk.
INSTANTIATE_TEST_SUITE_P(
    LongWords, ReadScoreNumberTest,
    testing::Values(ReadCase{kFortyZerosAndSeven, 7}, ReadCase{kThirtyOneZerosAndTwelve, 12},
                    ReadCase{kThirtyTwoZerosAndJunk, kInvalid},
                    ReadCase{kThirtyOneZerosOneAndJunk, kInvalid}, ReadCase{kMinusSevenIn33Bytes, -7},
                    ReadCase{kHexFFIn34Bytes, 255}, ReadCase{kThreeIn60KiB, 3},
                    ReadCase{kSevenAtTheWordLimit, 7}, ReadCase{kSevenPastTheWordLimit, kInvalid},
                    // Once read as 0, as if the file held no number at all.
                    ReadCase{kSevenAfter100KiBOfZeros, kInvalid}));

// \357\273\277 is the UTF-8 byte-order mark.
INSTANTIATE_TEST_SUITE_P(HighBytes, ReadScoreNumberTest,
                         testing::Values(ReadCase{"\357\273\27712", kInvalid},
                                         ReadCase{"12\240", kInvalid}, ReadCase{"\177", kInvalid},
                                         ReadCase{"\377", kInvalid}));

// Serves a string and counts what was pulled from it.
class CountingSource : public ByteSource {
 public:
  explicit CountingSource(std::string_view content) : content_(content) {}

  std::optional<uint8_t> NextByte() override {
    // The end leaves the count alone, so asking again after the last byte does not raise it.
    if (pulled_ == content_.size()) return std::nullopt;
    return static_cast<uint8_t>(content_[pulled_++]);
  }

  std::size_t pulled() const { return pulled_; }

 private:
  std::string_view content_;
  std::size_t pulled_ = 0;
};

// Nothing after the number's line is read: a read error there cannot matter.
TEST(ReadScoreNumberSourceTest, ReadsNoFurtherThanTheLineOfTheNumber) {
  struct Case {
    std::string_view content;
    std::size_t pulled;
  };
  // In the second content the carriage return does not end the line: "7 junk", the return, "more"
  // and the newline make 12 bytes. Ctrl-Z stops reading at once, even before a number, so the 5 on
  // the next line is never pulled.
  for (const Case& read_case : {Case{"7\nnext", 2}, Case{"7 junk\rmore\nnext", 12},
                                Case{"7\032after", 2}, Case{" \032\n5", 2}}) {
    CountingSource source(read_case.content);
    // The score is dropped on purpose; only the count matters here.
    ReadScoreNumber(source);
    EXPECT_EQ(source.pulled(), read_case.pulled)
        << testing::PrintToString(std::string(read_case.content));
  }
}

TEST(ScoreTextTest, IsThePlainDecimalForm) {
  struct Case {
    int32_t score;
    std::string_view text;
  };
  // The lowest score is the edge case: its magnitude, 2147483648, does not fit in int32_t, so it
  // cannot be written by negating it first.
  for (const Case& text_case : {Case{0, "0"}, Case{42, "42"}, Case{-7, "-7"},
                                Case{kHighest, "2147483647"}, Case{kLowest, "-2147483648"}}) {
    EXPECT_EQ(ScoreText(text_case.score), text_case.text);
  }
}

}  // namespace
