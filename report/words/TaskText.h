// The words and numbers that describe a recorded task, shared by the page, the text and CSV outputs.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "history/HistoryReader.h"

namespace report {

// A number as the child added or wrote it, its digits only: "1210". A count in a Russian sentence
// is grouped instead (Number(), "2 200"), as the rest of the page writes it.
std::string Plain(int64_t number);
// A count of things in English for the terminal: "1 task", "3 checks".
std::string CountedThings(int64_t count, const char* thing);
// The two addends as a task is written: Sum(47, 38) is "47 + 38".
std::string Sum(int64_t first, int64_t second);
// The parts one after another, `glue` between each two: Joined({"5", "7"}, " и ") is "5 и 7".
std::string Joined(const std::vector<std::string>& parts, const char* glue);
// Local time, "2026-12-16 15:02:07".
std::string LocalTime(int64_t ms_since_epoch);
// The sum as the boxes showed it, without the blank boxes before its first digit: "632", "6_2", "".
std::string ShownSum(const std::string& boxes);
// The same, as a part of `boxes`.
std::string_view ShownDigits(std::string_view boxes);
// The wrong columns of a check, "tens: carry forgotten; units: wrong digit"; empty when right.
std::string MistakeList(const history::CheckRecord& check);
// The same, appended to `list`.
void AppendMistakeList(std::string& list, const history::CheckRecord& check);
// "AS (girl)" for the known pupils, the name itself for any other.
std::string PupilTitle(const std::string& pupil);

}  // namespace report
