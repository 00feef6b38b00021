// A pupil played by the tests: answers the ladder's tasks with one wrong procedure or some single-digit
// sums not yet known, plus random slips, and corrects a wrong answer at the second check.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "history/TaskRecord.h"
#include "report/WrongProcedures.h"

namespace simulated {

struct PupilTraits {
  std::optional<report::Procedure> procedure;
  // (smaller digit, larger digit) -> the result the pupil gives for their sum.
  std::map<std::pair<int, int>, int> unknown_facts;
  double slip_rate = 0.0;  // share of tasks with one digit written at random
};

// Whether `traits` make the pupil go wrong on first + second, slips aside: the task is relevant.
bool Shows(const PupilTraits& traits, int32_t first, int32_t second);

class SimulatedPupil {
 public:
  SimulatedPupil(PupilTraits traits, uint32_t seed);

  // The five sum boxes the pupil fills at the first check, "__125".
  std::string FirstAnswer(int32_t first, int32_t second);
  // The task as the history keeps it: shown at `at_ms`, the first answer checked, and when it was
  // wrong the right one checked next.
  history::TaskRecord Answer(int32_t first, int32_t second, int32_t score, int64_t at_ms);
  // A task the ladder draws at `score`.
  std::pair<int32_t, int32_t> DrawTask(int32_t score);
  // Ladder tasks at `score`, one a minute from `start_ms`, until `relevant` of them were relevant.
  std::vector<history::TaskRecord> PlayRelevant(int32_t score, int relevant, int64_t start_ms);

  const PupilTraits& traits() const { return traits_; }

 private:
  int Next(int count);
  int32_t Written(int32_t first, int32_t second) const;
  void Slip(std::string& boxes);

  PupilTraits traits_;
  std::mt19937 random_;
};

// The five sum boxes that show `number`, blank boxes before it.
std::string Boxes(int32_t number);

}  // namespace simulated
