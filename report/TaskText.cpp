// Formatting of times, sums and mistakes for people and spreadsheets.
#include "report/TaskText.h"

#include <chrono>
#include <climits>
#include <ctime>

namespace report {

namespace {

int64_t FloorDiv(int64_t a, int64_t b) { return a / b - (a % b != 0 && (a < 0) != (b < 0)); }

// Every offset from UTC in use today, and every change of one, falls on a quarter of an hour of UTC,
// so the time zone is asked once a quarter hour: a CSV of ten years asks it thousands of times, not
// millions.
constexpr int64_t kSameOffsetSeconds = 15 * 60;

int64_t OffsetFromUtc(int64_t seconds) {
  static thread_local int64_t block = INT64_MIN;
  static thread_local int64_t offset = 0;
  if (FloorDiv(seconds, kSameOffsetSeconds) != block) {
    block = FloorDiv(seconds, kSameOffsetSeconds);
    const std::time_t start = static_cast<std::time_t>(block * kSameOffsetSeconds);
    std::tm local{};
    localtime_r(&start, &local);
    offset = local.tm_gmtoff;
  }
  return offset;
}

}  // namespace

std::string LocalTime(int64_t ms_since_epoch) {
  const int64_t seconds = FloorDiv(ms_since_epoch, 1000);
  const int64_t local = seconds + OffsetFromUtc(seconds);
  const int64_t day = FloorDiv(local, 86400);
  const int64_t of_day = local - day * 86400;
  const std::chrono::year_month_day date{std::chrono::sys_days{std::chrono::days{day}}};
  // Written digit by digit: a CSV of ten years formats millions of these.
  std::string text = "0000-00-00 00:00:00";
  const auto put = [&text](size_t end, int64_t value, int width) {
    for (int i = 1; i <= width; ++i, value /= 10) text[end - i] = static_cast<char>('0' + value % 10);
  };
  put(4, static_cast<int>(date.year()), 4);
  put(7, static_cast<unsigned>(date.month()), 2);
  put(10, static_cast<unsigned>(date.day()), 2);
  put(13, of_day / 3600, 2);
  put(16, of_day / 60 % 60, 2);
  put(19, of_day % 60, 2);
  return text;
}

std::string ShownSum(const std::string& boxes) {
  const size_t first_digit = boxes.find_first_not_of(history::kBlankBox);
  return first_digit == std::string::npos ? std::string() : boxes.substr(first_digit);
}

std::string MistakeList(const history::CheckRecord& check) {
  std::string list;
  for (int place = history::kSumBoxes - 1; place >= 0; --place) {
    const history::MistakeKind kind = check.kinds[place];
    if (kind == history::MistakeKind::kRight) continue;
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
