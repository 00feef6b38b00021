// The CSV's local times asked of the zone once an hour must read as the C library's, through every
// change of the clock: summer time, half-hour zones and a zone that moves by half an hour.
#include <gtest/gtest.h>

#include <ctime>

#include "report/LocalClock.h"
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

TEST(LocalClockTest, ReadsAsTheLibraryThroughAYearOfClockChanges) {
  const char* const zones[] = {"UTC0",         "Europe/Moscow",       "America/New_York",
                               "Asia/Kolkata", "Australia/Lord_Howe", "Europe/Berlin"};
  constexpr int64_t kFrom = 1767225600;   // 2026-01-01 00:00:00 UTC
  constexpr int64_t kStep = 7 * 60 + 13;  // not a divisor of an hour, so every second of it comes up
  for (const char* zone : zones) {
    const test_support::ScopedTimeZone in_zone(zone);
    report::LocalClock clock;  // one clock, as one CSV uses it, so its kept hour is tested too
    for (int64_t seconds = kFrom; seconds < kFrom + 366 * 86400; seconds += kStep) {
      std::string text;
      clock.AppendTime(text, seconds * 1000 + 999);
      ASSERT_EQ(text, LibraryLocalTime(seconds)) << zone << " at " << seconds;
    }
  }
}

TEST(LocalClockTest, WritesTimesBefore1970AndAppends) {
  const test_support::ScopedTimeZone utc("UTC0");
  report::LocalClock clock;
  std::string text = "at ";
  clock.AppendTime(text, -1000);
  EXPECT_EQ(text, "at 1969-12-31 23:59:59");
}

}  // namespace
