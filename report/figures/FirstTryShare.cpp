// One rounding of the first-try share for every place that shows it.
#include "report/figures/FirstTryShare.h"

namespace report {

std::optional<int64_t> FirstTryPercent(int64_t first_try, int64_t checked) {
  if (checked <= 0) return std::nullopt;
  return (first_try * 100 + checked / 2) / checked;
}

}  // namespace report
