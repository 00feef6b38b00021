// What the pupil benchmarks read of one diagnosis, weighed against the causes the pupil really has:
// the one place that knows the diagnosis's result, so a change to it is a change here alone.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "diagnosis/Diagnosis.h"

namespace bench {

// The causes a simulated pupil has, by the page's keys: "carry-ignored", "7+8", "where-carry".
struct Expected {
  std::vector<std::string> named;  // the pupil has them now
  std::vector<std::string> gone;   // the pupil had them and has dropped them
};

struct AskedTask {
  int32_t first = 0;
  int32_t second = 0;
  bool operator==(const AskedTask&) const = default;
};

struct Outcome {
  std::vector<std::string> named;  // every cause the diagnosis names, by its key
  std::vector<std::string> gone;   // every cause it says is gone
  int procedures = 0;              // of `named`, rows of the catalogue
  int facts = 0;                   // of `named`, sums not yet known
  bool named_right = false;        // every cause expected now is named
  bool named_wrongly = false;      // a cause is named that the pupil does not have now
  bool slips = false;
  bool too_early = false;
  bool gone_right = false;         // every cause expected gone is said gone, and one was expected
  std::vector<AskedTask> telling;  // the tasks it asks the parent to set
};

Outcome Classify(const diagnosis::Diagnosis& diagnosis, const Expected& expected);

bool Holds(const std::vector<std::string>& keys, const std::string& key);

}  // namespace bench
