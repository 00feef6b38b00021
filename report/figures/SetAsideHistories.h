// The damaged histories the program moved aside before it began a new one, found beside the history.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace report {

struct SetAsideHistory {
  std::string folder;             // absolute, as a parent would look for it
  std::string name;               // "history.sqlite.damaged-20260612T090000Z"
  std::optional<int64_t> set_at;  // read from the name's UTC time; none when the name does not hold one
};

// The files beside `history_path` named as the program names a history it sets aside, oldest first.
std::vector<SetAsideHistory> SetAsideHistories(const std::string& history_path);

// The moment in a set-aside file's name ("...damaged-20260612T090000Z", perhaps "-2" after it).
std::optional<int64_t> SetAsideTime(const std::string& name);

}  // namespace report
