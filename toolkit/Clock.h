// Milliseconds on a steady clock: what timers are armed against.
#pragma once

#include <cstdint>

namespace tk {

class Clock {
 public:
  virtual ~Clock() = default;
  virtual int64_t NowMs() = 0;
};

}  // namespace tk
