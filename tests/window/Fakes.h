// Stand-ins for the outside world in window tests: a sound player that records, a scripted chance.
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "toolkit/Random.h"
#include "toolkit/Sound.h"

struct PlayedSound {
  std::string path;
  bool to_end;
  bool operator==(const PlayedSound&) const = default;
};

class RecordingSoundPlayer : public tk::SoundPlayer {
 public:
  void PlayAsync(const std::string& path) override { played.push_back({path, false}); }
  void PlayToEnd(const std::string& path) override { played.push_back({path, true}); }

  std::vector<PlayedSound> played;
};

// Gives the queued values in turn (each taken modulo the range), then 0.
class ScriptedRandom : public tk::RandomSource {
 public:
  void Seed(uint32_t seed) override { seeds.push_back(seed); }
  int Next(int range) override {
    ranges.push_back(range);
    if (values.empty() || range <= 0) return 0;
    const int value = values.front();
    values.pop_front();
    return value % range;
  }

  std::deque<int> values;
  std::vector<int> ranges;
  std::vector<uint32_t> seeds;
};
