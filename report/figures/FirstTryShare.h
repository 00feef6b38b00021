// The share right at the first check, as the page and the text of --history both tell it.
#pragma once

#include <cstdint>
#include <optional>

namespace report {

// Of the tasks checked at all, in whole percent (rounded half up); a task left before any check (the
// one on the screen when the run ended) was never tried, so it counts on neither side. None of none.
std::optional<int64_t> FirstTryPercent(int64_t first_try, int64_t checked);

}  // namespace report
