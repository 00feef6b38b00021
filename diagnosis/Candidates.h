// The causes a child's first answers are held against: the right method, beside it one or two wrong
// procedures the child keeps to on part of the tasks where they go wrong, and single-digit sums not yet
// known, all under slips.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "diagnosis/Answers.h"
#include "diagnosis/FactTable.h"
#include "diagnosis/Parameters.h"
#include "diagnosis/Procedure.h"

namespace diagnosis {

// One way of adding: the right method (no procedure) or a form of a procedure.
struct Method {
  const Procedure* procedure = nullptr;
  size_t form = 0;
  int32_t Writes(int32_t first, int32_t second, const FactTable& facts) const;
  friend bool operator==(const Method&, const Method&) = default;
};

struct Candidate {
  std::vector<Method> habits;  // beside the right method, each used on a share of its tasks
  FactTable facts;             // with every method
  bool with_facts = false;
  // How likely the answers are under it: log, its free choices (habits, shares, facts) paid for.
  double log_likelihood = 0;
  int slips = 0;                   // answers it explains only as slips
  std::vector<uint8_t> method_of;  // per answer: 0 the right method, 1 + h the habit h that wrote it

  // The method of index `method` (0 the right one) of this candidate.
  Method MethodAt(size_t method) const { return method == 0 ? Method{} : habits[method - 1]; }
  size_t Methods() const { return habits.size() + 1; }
  bool Holds(const Procedure* procedure) const;
  // What this cause means for the task by method `method`, as the boxes show it.
  int32_t Writes(size_t method, int32_t first, int32_t second) const {
    return MethodAt(method).Writes(first, second, facts);
  }
  // The answers it writes for the task, one per method, without repeats.
  std::vector<int32_t> Answers(int32_t first, int32_t second) const;
  // Whether `answer` is wrong and one of those: this cause wrote it.
  bool WritesWrong(const Answer& answer) const;
  // Whether it wrote any of the wrong answers.
  bool WritesSomeWrong(const std::vector<Answer>& answers) const;
  // Candidates that say the same to a parent: the same procedures, with facts or without.
  bool SameCause(const Candidate& other) const;
};

// Every candidate scored on the answers.
std::vector<Candidate> WeighCandidates(const std::vector<Answer>& answers, const Parameters& parameters);

// Whether `a` is far likelier than `b`: by the odds a cause is named at.
bool FarLikelier(double a, double b, const Parameters& parameters);

}  // namespace diagnosis
