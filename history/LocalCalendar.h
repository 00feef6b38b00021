// The one local calendar: day numbers, weeks and months on std::chrono, and the local time of a moment.
#pragma once

#include <cstdint>
#include <vector>

namespace history {

// Days are whole numbers (days since 1970-01-01), so weeks and months are arithmetic.
struct CivilDate {
  int year;
  int month;  // 1..12
  int day;    // 1..31
};

struct LocalDateTime {
  CivilDate date;
  int hour;
  int minute;
  int second;
};

int64_t DayFromCivil(CivilDate date);
CivilDate CivilFromDay(int64_t day);
// 0 Monday ... 6 Sunday.
int WeekdayOf(int64_t day);
// The Monday of the day's week.
int64_t MondayOf(int64_t day);
// Months since year 0, for grouping by month, and the first day of such a month.
int64_t MonthIndex(int64_t day);
int64_t FirstDayOfMonth(int64_t month_index);
// Weeks since the Monday before 1970-01-01 (a Thursday), for grouping by week, and that week's Monday.
int64_t WeekIndex(int64_t day);
int64_t MondayOfWeek(int64_t week_index);

// Seconds to add to UTC for local time at `seconds` since 1970-01-01 UTC, in the zone of TZ or the
// system's. The only place that asks the zone.
int64_t UtcOffsetAt(int64_t seconds);
// The local day of a time in milliseconds since 1970-01-01 UTC.
int64_t LocalDay(int64_t ms_since_epoch);
// The first millisecond of a local day; when the clock skips its midnight, the moment the day begins.
int64_t LocalMidnightMs(int64_t day);
// The number of local days among times (milliseconds since 1970-01-01 UTC) in ascending order.
int64_t LocalDays(const std::vector<int64_t>& ascending_times);
// The local date and time of day of a time in milliseconds since 1970-01-01 UTC.
LocalDateTime LocalTimeOf(int64_t ms_since_epoch);

}  // namespace history
