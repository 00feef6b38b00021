// Uniform random integers 0..n-1 from one generator with a 32-bit state, seeded once.
#pragma once

#include <cstdint>

namespace tk {

class RandomSource {
 public:
  virtual ~RandomSource() = default;
  virtual void Seed(uint32_t seed) = 0;
  // A uniform integer in 0 .. range - 1; 0 when range is 0.
  virtual int Next(int range) = 0;
};

// A linear congruential generator: state' = state × 134775813 + 1, and the result is the high
// half of state' × range, so every value in range is equally likely over the full period.
class LcgRandom : public RandomSource {
 public:
  explicit LcgRandom(uint32_t seed = 0) : state_(seed) {}

  void Seed(uint32_t seed) override { state_ = seed; }

  int Next(int range) override {
    state_ = state_ * 134775813u + 1u;
    if (range <= 0) return 0;
    return static_cast<int>((static_cast<uint64_t>(state_) * static_cast<uint32_t>(range)) >> 32);
  }

 private:
  uint32_t state_;
};

}  // namespace tk
