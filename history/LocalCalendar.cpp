// Dates through std::chrono's civil calendar; the zone's offset through the C library.
#include "history/LocalCalendar.h"

#include <chrono>
#include <ctime>

namespace history {
namespace {

constexpr int64_t kSecondsPerDay = 86400;

std::chrono::sys_days SysDays(int64_t day) { return std::chrono::sys_days{std::chrono::days{day}}; }

int64_t FloorDiv(int64_t value, int64_t divisor) {
  return value / divisor - (value % divisor < 0 ? 1 : 0);
}

// Moments are whole seconds as the C library's time_t, cut toward zero as it always was here.
int64_t SecondsOf(int64_t ms_since_epoch) { return ms_since_epoch / 1000; }

int64_t LocalSeconds(int64_t seconds) { return seconds + UtcOffsetAt(seconds); }

int64_t LocalDayOfSeconds(int64_t seconds) { return FloorDiv(LocalSeconds(seconds), kSecondsPerDay); }

// The first second whose local day is `day` or later, by halving: for a midnight the clock skips.
int64_t FirstSecondOnOrAfter(int64_t day) {
  int64_t before = day * kSecondsPerDay - 2 * kSecondsPerDay;  // further than any zone's offset
  int64_t after = day * kSecondsPerDay + 2 * kSecondsPerDay;
  while (after - before > 1) {
    const int64_t middle = before + (after - before) / 2;
    (LocalDayOfSeconds(middle) >= day ? after : before) = middle;
  }
  return after;
}

}  // namespace

int64_t DayFromCivil(CivilDate date) {
  const std::chrono::year_month_day civil{std::chrono::year{date.year},
                                          std::chrono::month{static_cast<unsigned>(date.month)},
                                          std::chrono::day{static_cast<unsigned>(date.day)}};
  return std::chrono::sys_days{civil}.time_since_epoch().count();
}

CivilDate CivilFromDay(int64_t day) {
  const std::chrono::year_month_day civil{SysDays(day)};
  return {static_cast<int>(civil.year()), static_cast<int>(static_cast<unsigned>(civil.month())),
          static_cast<int>(static_cast<unsigned>(civil.day()))};
}

int WeekdayOf(int64_t day) {
  return static_cast<int>(std::chrono::weekday{SysDays(day)}.iso_encoding()) - 1;
}

int64_t MondayOf(int64_t day) { return day - WeekdayOf(day); }

int64_t MonthIndex(int64_t day) {
  const std::chrono::year_month_day civil{SysDays(day)};
  return int64_t{static_cast<int>(civil.year())} * 12 + static_cast<unsigned>(civil.month()) - 1;
}

int64_t FirstDayOfMonth(int64_t month_index) {
  const int64_t year = FloorDiv(month_index, 12);
  const std::chrono::year_month month{
      std::chrono::year{static_cast<int>(year)},
      std::chrono::month{static_cast<unsigned>(month_index - year * 12 + 1)}};
  return std::chrono::sys_days{month / 1}.time_since_epoch().count();
}

int64_t WeekIndex(int64_t day) { return FloorDiv(day - MondayOf(0), 7); }

int64_t MondayOfWeek(int64_t week_index) { return MondayOf(0) + week_index * 7; }

// GCC 12's library has no zoned_time, and where one has it, its current_zone() does not read the TZ
// variable (nor a rule such as "UTC0") the way the C library does, so the offset comes from here alone.
int64_t UtcOffsetAt(int64_t seconds) {
  const std::time_t time = static_cast<std::time_t>(seconds);
  std::tm local{};
  localtime_r(&time, &local);
  return local.tm_gmtoff;
}

int64_t LocalDay(int64_t ms_since_epoch) { return LocalDayOfSeconds(SecondsOf(ms_since_epoch)); }

int64_t LocalMidnightMs(int64_t day) {
  const int64_t midnight = day * kSecondsPerDay;
  // Midnight less the offset of the moment it names, asked again if that moment has another offset.
  const int64_t guess = midnight - UtcOffsetAt(midnight - UtcOffsetAt(midnight));
  const bool begins_day = LocalSeconds(guess) == midnight && LocalDayOfSeconds(guess - 1) < day;
  return (begins_day ? guess : FirstSecondOnOrAfter(day)) * 1000;
}

int64_t LocalDays(const std::vector<int64_t>& ascending_times) {
  int64_t days = 0;
  int64_t day_ends = 0;
  bool any = false;
  // The time zone is asked once per day, not once per task: ten years are a few thousand days.
  for (const int64_t at : ascending_times) {
    if (any && at < day_ends) continue;
    ++days;
    any = true;
    day_ends = LocalMidnightMs(LocalDay(at) + 1);
  }
  return days;
}

LocalDateTime LocalTimeOf(int64_t ms_since_epoch) {
  const int64_t local = LocalSeconds(SecondsOf(ms_since_epoch));
  const int64_t day = FloorDiv(local, kSecondsPerDay);
  const int of_day = static_cast<int>(local - day * kSecondsPerDay);
  return {CivilFromDay(day), of_day / 3600, of_day / 60 % 60, of_day % 60};
}

}  // namespace history
