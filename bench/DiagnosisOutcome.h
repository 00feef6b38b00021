// One diagnosis of a simulated pupil weighed against the causes the pupil really has, both in the
// page's keys: the diagnosis is read in tests/support/PupilVerdict alone.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tests/support/PupilVerdict.h"

namespace bench {

// The causes a simulated pupil has, by the page's keys: "carry-ignored", "7+8", "where-carry".
struct Expected {
  std::vector<std::string> named;  // the pupil has them now
  std::vector<std::string> gone;   // the pupil had them and has dropped them
};

using AskedTask = verdict::Task;

struct Outcome {
  verdict::Verdict found;
  std::vector<std::string> named;  // every cause the diagnosis names, by its key
  bool named_right = false;        // every cause expected now is named
  bool named_wrongly = false;      // a cause is named that the pupil does not have now
  bool gone_right = false;         // every cause expected gone is said gone, and one was expected
};

Outcome Classify(const verdict::Verdict& found, const Expected& expected);

bool Holds(const std::vector<std::string>& keys, const std::string& key);

}  // namespace bench
