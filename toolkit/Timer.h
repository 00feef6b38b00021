// An invisible component that, while enabled, asks for its tick handler once per interval.
#pragma once

#include <cstdint>
#include <optional>

#include "toolkit/Component.h"

namespace tk {

class Timer : public Component {
 public:
  using TickHandler = std::function<void(Component& sender)>;

  Timer(std::string name, int interval_ms) : Component(std::move(name), {}), interval_ms_(interval_ms) {
    SetVisible(false);
    SetEnabled(false);
  }

  int IntervalMs() const { return interval_ms_; }
  void Paint(Canvas&) const override {}

  TickHandler on_tick;

  // The event loop's bookkeeping: the next absolute time a tick is due, set when the timer starts.
  const std::optional<int64_t>& Deadline() const { return deadline_; }
  void SetDeadline(std::optional<int64_t> deadline) { deadline_ = deadline; }

 protected:
  // Starting again counts a whole interval from the start.
  void EnabledChanged() override { deadline_.reset(); }

 private:
  int interval_ms_;
  std::optional<int64_t> deadline_;
};

}  // namespace tk
