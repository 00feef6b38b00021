// The one local calendar must read as the C library's through every change of the clock: at a day's and
// a month's edge, both summer-time changes, half-hour zones and a zone that moves by half an hour.
#include <gtest/gtest.h>

#include <ctime>
#include <vector>

#include "history/LocalCalendar.h"
#include "history/LocalClock.h"
#include "tests/support/ScopedTimeZone.h"

namespace {

std::string LibraryLocalTime(int64_t seconds) {
  const std::time_t time = static_cast<std::time_t>(seconds);
  std::tm local{};
  localtime_r(&time, &local);
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local);
  return text;
}

int64_t LibraryMidnight(int64_t day) {
  const history::CivilDate date = history::CivilFromDay(day);
  std::tm local{};
  local.tm_year = date.year - 1900;
  local.tm_mon = date.month - 1;
  local.tm_mday = date.day;
  local.tm_isdst = -1;
  return static_cast<int64_t>(std::mktime(&local));
}

const char* const kZones[] = {"UTC0",         "Europe/Moscow",       "America/New_York",
                              "Asia/Kolkata", "Australia/Lord_Howe", "Europe/Berlin"};
constexpr int64_t kFrom = 1767225600;  // 2026-01-01 00:00:00 UTC

TEST(LocalClockTest, ReadsAsTheLibraryThroughAYearOfClockChanges) {
  constexpr int64_t kStep = 7 * 60 + 13;  // not a divisor of an hour, so every second of it comes up
  for (const char* zone : kZones) {
    const test_support::ScopedTimeZone in_zone(zone);
    history::LocalClock clock;  // one clock, as one CSV uses it, so its kept hour is tested too
    for (int64_t seconds = kFrom; seconds < kFrom + 366 * 86400; seconds += kStep) {
      std::string text;
      clock.AppendTime(text, seconds * 1000 + 999);
      ASSERT_EQ(text, LibraryLocalTime(seconds)) << zone << " at " << seconds;
    }
  }
}

TEST(LocalClockTest, WritesTimesBefore1970AndAppends) {
  const test_support::ScopedTimeZone utc("UTC0");
  history::LocalClock clock;
  std::string text = "at ";
  clock.AppendTime(text, -1000);
  EXPECT_EQ(text, "at 1969-12-31 23:59:59");
}

// Every local midnight of a year begins the day the library names, and the second before it is
// the day before.
TEST(LocalCalendarTest, MidnightsAndDaysReadAsTheLibraryThroughAYear) {
  const int64_t first_day = kFrom / 86400;
  for (const char* zone : kZones) {
    const test_support::ScopedTimeZone in_zone(zone);
    for (int64_t day = first_day; day < first_day + 366; ++day) {
      const int64_t midnight_ms = history::LocalMidnightMs(day);
      ASSERT_EQ(midnight_ms / 1000, LibraryMidnight(day)) << zone << " on day " << day;
      ASSERT_EQ(history::LocalDay(midnight_ms), day) << zone << " on day " << day;
      ASSERT_EQ(history::LocalDay(midnight_ms - 1000), day - 1) << zone << " on day " << day;
    }
  }
}

struct CalendarEdge {
  const char* what;
  const char* zone;
  int64_t seconds;  // since 1970-01-01 UTC
  history::CivilDate date;
  int hour;
  int minute;
  int weekday;  // 0 Monday
};

// 2026 in Berlin: summer time from 29 March 02:00 (to 03:00), back on 25 October 03:00 (to 02:00).
constexpr CalendarEdge kEdges[] = {
    {"last second of a day", "Europe/Moscow", 1781384399, {2026, 6, 13}, 23, 59, 5},
    {"first second of the next", "Europe/Moscow", 1781384400, {2026, 6, 14}, 0, 0, 6},
    {"last second of a month", "Europe/Berlin", 1780264799, {2026, 5, 31}, 23, 59, 6},
    {"first second of the next month", "Europe/Berlin", 1780264800, {2026, 6, 1}, 0, 0, 0},
    {"last second before summer time", "Europe/Berlin", 1774745999, {2026, 3, 29}, 1, 59, 6},
    {"first second of summer time", "Europe/Berlin", 1774746000, {2026, 3, 29}, 3, 0, 6},
    {"last second of summer time", "Europe/Berlin", 1792889999, {2026, 10, 25}, 2, 59, 6},
    {"first second after summer time", "Europe/Berlin", 1792890000, {2026, 10, 25}, 2, 0, 6},
    {"a year's edge", "America/New_York", 1767243600, {2026, 1, 1}, 0, 0, 3},
    {"before 1970", "UTC0", -1, {1969, 12, 31}, 23, 59, 2},
};

TEST(LocalCalendarTest, DatesAtEdges) {
  for (const CalendarEdge& edge : kEdges) {
    SCOPED_TRACE(edge.what);
    const test_support::ScopedTimeZone in_zone(edge.zone);
    const history::LocalDateTime local = history::LocalTimeOf(edge.seconds * 1000);
    EXPECT_EQ(local.date.year, edge.date.year);
    EXPECT_EQ(local.date.month, edge.date.month);
    EXPECT_EQ(local.date.day, edge.date.day);
    EXPECT_EQ(local.hour, edge.hour);
    EXPECT_EQ(local.minute, edge.minute);
    const int64_t day = history::LocalDay(edge.seconds * 1000);
    EXPECT_EQ(day, history::DayFromCivil(edge.date));
    EXPECT_EQ(history::WeekdayOf(day), edge.weekday);
    EXPECT_EQ(history::MondayOf(day), day - edge.weekday);
    EXPECT_EQ(history::MonthIndex(day), int64_t{edge.date.year} * 12 + edge.date.month - 1);
    EXPECT_EQ(history::FirstDayOfMonth(history::MonthIndex(day)),
              history::DayFromCivil({edge.date.year, edge.date.month, 1}));
    EXPECT_EQ(history::MondayOfWeek(history::WeekIndex(day)), day - edge.weekday);
  }
}

struct DayCount {
  const char* what;
  const char* zone;
  std::vector<int64_t> seconds;  // ascending, since 1970-01-01 UTC
  int64_t days;
};

// Tasks at 23:00 and 00:30 are an hour and a half apart but on two days; a day without tasks is no day;
// a day of 23 or 25 hours is still one day.
TEST(LocalCalendarTest, CountsLocalDaysNotStretchesOfADay) {
  constexpr int64_t kHour = 3600;
  constexpr int64_t kDay = 24 * kHour;
  const DayCount counts[] = {
      {"no times", "UTC0", {}, 0},
      {"a day's edge and a pause",
       "UTC0",
       {23 * kHour, kDay + kHour / 2, kDay + 22 * kHour, 3 * kDay + 10 * kHour},
       3},
      {"a month's edge", "Europe/Moscow", {1780261199, 1780261200}, 2},
      {"the 23 hours of the spring change",
       "Europe/Berlin",
       {1774737000, 1774740600, 1774821599, 1774821600},
       3},
      {"the 25 hours of the autumn change",
       "Europe/Berlin",
       {1792877400, 1792881000, 1792967400, 1792969800},
       3},
  };
  for (const DayCount& count : counts) {
    const test_support::ScopedTimeZone in_zone(count.zone);
    std::vector<int64_t> ms;
    for (const int64_t seconds : count.seconds) ms.push_back(seconds * 1000);
    EXPECT_EQ(history::LocalDays(ms), count.days) << count.what;
  }
}

// Santiago's clock skips its midnight when summer time begins (6 September 2026, 00:00 to 01:00):
// that day begins at one o'clock, as the C library also says.
TEST(LocalCalendarTest, ADayWhoseMidnightIsSkippedBeginsWhenTheClockJumps) {
  const test_support::ScopedTimeZone santiago("America/Santiago");
  const int64_t day = history::DayFromCivil({2026, 9, 6});
  const int64_t begins_ms = history::LocalMidnightMs(day);
  EXPECT_EQ(begins_ms / 1000, LibraryMidnight(day));
  EXPECT_EQ(history::LocalTimeOf(begins_ms).hour, 1);
  EXPECT_EQ(history::LocalDay(begins_ms - 1000), day - 1);
}

}  // namespace
