// The hypergeometric tail summed in logs: the binomials of sixty tasks overflow no double, but their
// products would.
#include "diagnosis/FisherTest.h"

#include <algorithm>
#include <cmath>

namespace diagnosis {
namespace {

double LogChoose(int n, int k) {
  return std::lgamma(n + 1.0) - std::lgamma(k + 1.0) - std::lgamma(n - k + 1.0);
}

}  // namespace

double ChanceOfGatheringAtLeast(int kind_wrong, int kind_tasks, int wrong, int tasks) {
  const int most = std::min(kind_tasks, wrong);
  const int least = std::max(kind_wrong, wrong - (tasks - kind_tasks));
  double chance = 0;
  for (int on_kind = least; on_kind <= most; ++on_kind) {
    chance += std::exp(LogChoose(kind_tasks, on_kind) + LogChoose(tasks - kind_tasks, wrong - on_kind) -
                       LogChoose(tasks, wrong));
  }
  return std::min(chance, 1.0);
}

}  // namespace diagnosis
