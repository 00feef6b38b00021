// An invisible component that, while enabled, asks for its tick handler once per interval. The timer
// keeps its own schedule: starting it arms it, and each tick it takes sets the next.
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

  void Paint(Canvas&) const override {}
  // A new interval counts from the timer's next start.
  void SetInterval(int interval_ms) { interval_ms_ = interval_ms; }

  TickHandler on_tick;

  // When the next tick is due, on the window's clock; nothing while the timer is stopped.
  std::optional<int64_t> Deadline() const { return deadline_; }
  // Takes the tick due at `now_ms`, if any, and sets the next one; the caller then runs on_tick.
  bool TakeDueTick(int64_t now_ms);

 protected:
  // Starting counts a whole interval from the start; stopping forgets the schedule.
  void EnabledChanged() override;
  // The window's loop serves the timer from the moment it joins the window.
  void Attached() override { Owner().ScheduleTimer(*this); }

 private:
  int interval_ms_;
  std::optional<int64_t> deadline_;
};

}  // namespace tk
