// A sound as the meter sees it: mono samples (full scale = 1.0) at a sample rate.
#pragma once

#include <vector>

namespace soundmeter {

struct Recording {
  int sample_rate = 0;
  std::vector<double> samples;

  double Seconds() const { return static_cast<double>(samples.size()) / sample_rate; }
};

}  // namespace soundmeter
