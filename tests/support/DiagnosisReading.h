// A result read the way the tests ask it: the main key, the first procedure named, where the mistakes
// gather.
#pragma once

#include <string>
#include <variant>
#include <vector>

#include "diagnosis/Results.h"

namespace diagnosis_test {

// The page's data-finding keys of the verdict, the main one first: the causes' keys, then kTooFewKey
// or kSlipsKey; none when there is no mistake.
inline std::vector<std::string> FindingKeys(const diagnosis::Diagnosis& diagnosis) {
  std::vector<std::string> keys = diagnosis::CauseKeys(diagnosis);
  if (std::holds_alternative<diagnosis::TooEarly>(diagnosis.verdict))
    keys.emplace_back(diagnosis::kTooFewKey);
  if (std::holds_alternative<diagnosis::Slips>(diagnosis.verdict))
    keys.emplace_back(diagnosis::kSlipsKey);
  return keys;
}

// The first of the page's data-finding keys, or "" when there is no mistake.
inline std::string MainKey(const diagnosis::Diagnosis& diagnosis) {
  const std::vector<std::string> keys = FindingKeys(diagnosis);
  return keys.empty() ? "" : keys.front();
}

inline const diagnosis::ProcedureFinding* NamedProcedure(const diagnosis::Diagnosis& diagnosis) {
  const auto named = diagnosis::ProceduresNamed(diagnosis);
  return named.empty() ? nullptr : named.front();
}

inline const diagnosis::WhereFinding* Where(const diagnosis::Diagnosis& diagnosis) {
  const auto* gather = std::get_if<diagnosis::MistakesGather>(&diagnosis.verdict);
  return gather == nullptr ? nullptr : &gather->where;
}

inline bool Slipped(const diagnosis::Diagnosis& diagnosis) {
  return std::holds_alternative<diagnosis::Slips>(diagnosis.verdict);
}

inline bool TooEarly(const diagnosis::Diagnosis& diagnosis) {
  return std::holds_alternative<diagnosis::TooEarly>(diagnosis.verdict);
}

}  // namespace diagnosis_test
