// How likely a slip is to turn the answer a child means into the one written: most slips change one
// digit, some drop, add or swap one, a few leave anything at all.
#pragma once

#include <cstdint>
#include <vector>

namespace diagnosis {

// The log chance that a slip turns `intended` into `shown` (-1: boxes that show no number).
double LogSlipShape(int32_t shown, int32_t intended);

// The log chance of `slips` slips among the answers, the slip rate unknown: integrated over a prior
// that expects about one answer in five, so a cause that needs many slips pays for every one, and a
// few answers never make a rate of zero look certain.
class SlipRate {
 public:
  explicit SlipRate(int answers);
  double LogChanceOf(int slips) const;
  // The rate the answers make likeliest, for the search that needs one answer at a time.
  double Estimate(int slips) const;

 private:
  int answers_;
  std::vector<double> log_factorial_;
};

}  // namespace diagnosis
