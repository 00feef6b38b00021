// The damaged histories the program moved aside before it began a new one, found beside the history.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "history/HistoryFile.h"

namespace report {

struct SetAsideHistory {
  std::string folder;             // absolute, as a parent would look for it
  std::string name;               // "history.sqlite.damaged-20260612T090000Z"
  std::optional<int64_t> set_at;  // read from the name's UTC time; none when the name does not hold one
};

// A folder where set-aside histories of one history lie, and how their names begin.
struct SetAsidePlace {
  std::string folder;  // absolute
  std::string prefix;  // "history.sqlite.damaged-"
};

// Where the history at `history_path` sets a damaged file aside: beside the file its links lead to,
// which is the one moved, and beside its own name, where it stood before the history was made a link.
std::vector<SetAsidePlace> SetAsidePlaces(const std::string& history_path);

// The names in `place` that begin as a set-aside file's, its log and index among them.
std::vector<std::string> SetAsideNames(const SetAsidePlace& place);

// The files named as the program names a history it sets aside, in every place of `history_path`,
// oldest first.
std::vector<SetAsideHistory> SetAsideHistories(const std::string& history_path);

// The moment in a set-aside file's name ("...damaged-20260612T090000Z", perhaps "-2" after it), the
// name of a history that was named `history_name`.
std::optional<int64_t> SetAsideTime(const std::string& name,
                                    std::string_view history_name = history::kHistoryFileName);

}  // namespace report
