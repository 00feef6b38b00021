// Waiting for a condition with a deadline instead of sleeping a fixed time.
#pragma once

#include <chrono>
#include <thread>

namespace e2e {

// Checks `done` until it holds or `timeout` has passed; true if it held. Checks once more at the
// deadline, so a slow machine that overslept still gets its last look.
template <class Condition>
bool PollUntil(Condition done, std::chrono::milliseconds timeout,
               std::chrono::milliseconds interval = std::chrono::milliseconds(50)) {
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  while (std::chrono::steady_clock::now() < deadline) {
    if (done()) return true;
    std::this_thread::sleep_for(interval);
  }
  return done();
}

}  // namespace e2e
