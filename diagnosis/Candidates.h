// The causes a child's first answers are held against: the right method with slips, each form of
// each wrong procedure with slips, and single-digit sums not yet known with slips.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "diagnosis/Answers.h"
#include "diagnosis/Facts.h"
#include "diagnosis/Procedure.h"

namespace diagnosis {

enum class Cause : uint8_t { kRightMethod, kProcedure, kFacts };

struct Candidate {
  Cause cause = Cause::kRightMethod;
  const Procedure* procedure = nullptr;  // for kProcedure
  size_t form = 0;
  FactTable facts;  // for kFacts
  // How likely the answers are under it: log, its free choices (the facts) paid for.
  double log_likelihood = 0;
  int slips = 0;  // answers it explains only as slips

  // What a child with this cause means to write for the task, as the boxes show it.
  int32_t Writes(int32_t first, int32_t second) const;
};

// Every candidate, the facts one only when some fact pays for itself.
std::vector<Candidate> WeighCandidates(const std::vector<Answer>& answers);

}  // namespace diagnosis
