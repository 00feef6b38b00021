// The events' clock: wall-clock time, so that a report can name the day and hour of each.
#include "history/Events.h"

#include <chrono>

namespace history {

int64_t NowMs() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(
             std::chrono::system_clock::now().time_since_epoch())
      .count();
}

}  // namespace history
