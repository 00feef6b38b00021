// Local time from the zone's offset and day arithmetic; the calendar is asked only for the offset.
#include "history/LocalClock.h"

#include "history/LocalCalendar.h"

namespace history {
namespace {

constexpr int64_t kSecondsPerHour = 3600;
constexpr int64_t kSecondsPerDay = 86400;

int64_t FloorDiv(int64_t value, int64_t divisor) {
  return value / divisor - (value % divisor < 0 ? 1 : 0);
}

// Writes `value` as `width` digits ending just before `end`.
void PutDigits(char* end, int64_t value, int width) {
  for (int i = 1; i <= width; ++i, value /= 10) end[-i] = static_cast<char>('0' + value % 10);
}

}  // namespace

void LocalClock::AppendTime(std::string& out, int64_t ms_since_epoch) {
  const int64_t seconds = ms_since_epoch / 1000;
  const int64_t local = seconds + OffsetAt(seconds);
  const int64_t day = FloorDiv(local, kSecondsPerDay);
  const int64_t of_day = local - day * kSecondsPerDay;
  if (day != day_) {
    day_ = day;
    date_ = CivilFromDay(day);
  }
  const CivilDate& date = date_;
  // Written digit by digit rather than by strftime: a CSV of ten years formats millions of these.
  const size_t start = out.size();
  out += "0000-00-00 00:00:00";
  char* const text = out.data() + start;
  PutDigits(text + 4, date.year, 4);
  PutDigits(text + 7, date.month, 2);
  PutDigits(text + 10, date.day, 2);
  PutDigits(text + 13, of_day / kSecondsPerHour, 2);
  PutDigits(text + 16, of_day / 60 % 60, 2);
  PutDigits(text + 19, of_day % 60, 2);
}

int64_t LocalClock::OffsetAt(int64_t seconds) {
  const int64_t hour = FloorDiv(seconds, kSecondsPerHour);
  if (hour != hour_) {
    hour_ = hour;
    hour_offset_ = UtcOffsetAt(hour * kSecondsPerHour);
    hour_uniform_ = hour_offset_ == UtcOffsetAt(hour * kSecondsPerHour + kSecondsPerHour - 1);
  }
  return hour_uniform_ ? hour_offset_ : UtcOffsetAt(seconds);
}

}  // namespace history
