// The timer's schedule: absolute deadlines that keep the rhythm without stacking late ticks.
#include "toolkit/Timer.h"

namespace tk {

void Timer::EnabledChanged() {
  deadline_.reset();
  if (Enabled()) deadline_ = Owner().GetClock().NowMs() + interval_ms_;
}

bool Timer::TakeDueTick(int64_t now_ms) {
  if (!deadline_ || *deadline_ > now_ms) return false;
  // Absolute deadlines keep the rhythm; a tick late by more than an interval starts afresh.
  const int64_t due = *deadline_;
  deadline_ = now_ms - due > interval_ms_ ? now_ms + interval_ms_ : due + interval_ms_;
  return true;
}

}  // namespace tk
