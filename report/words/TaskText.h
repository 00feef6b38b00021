// The words and numbers that describe a recorded task, shared by the text and CSV outputs.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "history/HistoryReader.h"

namespace report {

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
