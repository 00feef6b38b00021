// Stand-ins for the outside world in window tests: a sound player and a history that record, a
// scripted chance.
#pragma once

#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "history/Recorder.h"
#include "lesson/TaskChooser.h"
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

// Each call as a line: "shown 47+38 at 11", "checked __75_ wrong", "help", "solved point".
class RecordingHistory : public history::Recorder {
 public:
  void PupilChosen(std::string_view pupil, bool score_file_read) override {
    calls.push_back("pupil " + std::string(pupil) + (score_file_read ? " read" : " unread"));
  }
  // A chosen task's line ends with its reason: "shown 16+56 at 3 telling".
  void TaskShown(int32_t addend1, int32_t addend2, int32_t score, history::TaskReason reason) override {
    calls.push_back(
        "shown " + std::to_string(addend1) + "+" + std::to_string(addend2) + " at " +
        std::to_string(score) +
        (reason == history::TaskReason::kDrawn ? "" : " " + std::string(ReasonWord(reason))));
  }
  void Checked(std::string_view boxes, bool right) override {
    calls.push_back("checked " + std::string(boxes) + (right ? " right" : " wrong"));
  }
  void HelpShown() override { calls.push_back("help"); }
  void TaskSolved(bool point_given) override {
    calls.push_back(point_given ? "solved point" : "solved no point");
  }

  std::vector<std::string> calls;
};

// Gives the tasks queued, one per request, each asked for with the pupil and score it was asked at.
class ScriptedChooser : public TaskChooser {
 public:
  std::optional<ChosenTask> NextTask(std::string_view pupil, int32_t score) override {
    asked.push_back(std::string(pupil) + " at " + std::to_string(score));
    if (tasks.empty()) return std::nullopt;
    const ChosenTask task = tasks.front();
    tasks.pop_front();
    return task;
  }

  std::deque<ChosenTask> tasks;
  std::vector<std::string> asked;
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
