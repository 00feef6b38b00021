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

// Gives the queued values in turn (each taken modulo the range), then a fixed pseudo-random sequence,
// so that a test which queues too little still never draws 0 + 0 for ever.
class ScriptedRandom : public tk::RandomSource {
 public:
  void Seed(uint32_t seed) override { seeds.push_back(seed); }
  int Next(int range) override {
    ranges.push_back(range);
    if (range <= 0) return 0;
    if (values.empty()) return after_script_.Next(range);
    const int value = values.front();
    values.pop_front();
    return value % range;
  }

  std::deque<int> values;
  std::vector<int> ranges;
  std::vector<uint32_t> seeds;

 private:
  tk::LcgRandom after_script_{20261215};
};
