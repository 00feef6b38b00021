// Formatting of times, sums and mistakes for people and spreadsheets.
#include "report/TaskText.h"

#include <ctime>

namespace report {

// Appends after whatever `out` already holds, in the process's time zone; the milliseconds are cut
// off, not rounded, so 1999 gives second 1.
void AppendLocalTime(std::string& out, int64_t ms_since_epoch) {
  const std::time_t seconds = static_cast<std::time_t>(ms_since_epoch / 1000);
  std::tm local{};
  localtime_r(&seconds, &local);
  // Written digit by digit rather than by strftime: a CSV of ten years formats millions of these.
  const size_t start = out.size();
  // Sets the length and separators, so only digits are overwritten. It must precede taking `text`,
  // since growing the string can move its buffer.
  out += "0000-00-00 00:00:00";
  char* const text = out.data() + start;
  const auto put = [text](size_t end, int value, int width) {
    // Fills leftwards from just before `end`, padding with zeros: put(7, 3, 2) writes '3' at
    // offset 6, then '0' at 5.
    for (int i = 1; i <= width; ++i, value /= 10) text[end - i] = static_cast<char>('0' + value % 10);
  };
  put(4, local.tm_year + 1900, 4);
  put(7, local.tm_mon + 1, 2);
  put(10, local.tm_mday, 2);
  put(13, local.tm_hour, 2);
  put(16, local.tm_min, 2);
  put(19, local.tm_sec, 2);
}

std::string LocalTime(int64_t ms_since_epoch) {
  std::string text;
  AppendLocalTime(text, ms_since_epoch);
  return text;
}

// Drops leading blanks only: one between digits stays, where ShownNumber gives -1. All blank gives
// an empty string.
std::string ShownSum(const std::string& boxes) {
  const size_t first_digit = boxes.find_first_not_of(history::kBlankBox);
  return first_digit == std::string::npos ? std::string() : boxes.substr(first_digit);
}

std::string MistakeList(const history::CheckRecord& check) {
  std::string list;
  for (int place = history::kSumBoxes - 1; place >= 0; --place) {
    const history::MistakeKind kind = check.kinds[place];
    if (kind == history::MistakeKind::kRight) continue;
    // Tests the list, not `place`, because skipped right places must leave no stray separator.
    if (!list.empty()) list += "; ";
    list += history::PlaceName(place);
    list += ": ";
    list += history::KindName(kind);
  }
  return list;
}

std::string PupilTitle(const std::string& pupil) {
  if (pupil == "AS") return "AS (girl)";
  if (pupil == "ES") return "ES (boy)";
  return pupil;
}

}  // namespace report
