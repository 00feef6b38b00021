// The verdict weighed against the causes the pupil has: named rightly, wrongly, gone.
#include "bench/DiagnosisOutcome.h"

#include <algorithm>

namespace bench {
namespace {

// Weighs a diagnosis against the expected causes by plain membership in lists of keys, so neither
// the order nor a repeat of a key changes the outcome.
bool AllHeld(const std::vector<std::string>& wanted, const std::vector<std::string>& keys) {
  return std::all_of(wanted.begin(), wanted.end(),
                     [&keys](const std::string& key) { return Holds(keys, key); });
}

}  // namespace

bool Holds(const std::vector<std::string>& keys, const std::string& key) {
  return std::find(keys.begin(), keys.end(), key) != keys.end();
}

Outcome Classify(const verdict::Verdict& found, const Expected& expected) {
  Outcome outcome{found, found.Named()};
  outcome.named_right = AllHeld(expected.named, outcome.named);
  outcome.named_wrongly =
      std::any_of(outcome.named.begin(), outcome.named.end(),
                  [&expected](const std::string& key) { return !Holds(expected.named, key); });
  // AllHeld is true for an empty list, so without the emptiness test a pupil expected to have
  // dropped nothing would count as gone rightly; named_right has no such test and is true when
  // nothing is expected.
  outcome.gone_right = !expected.gone.empty() && AllHeld(expected.gone, found.gone);
  return outcome;
}

}  // namespace bench
