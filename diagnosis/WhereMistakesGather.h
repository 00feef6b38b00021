// Where the wrong first answers gather when no procedure writes them: on tasks of one kind far more
// often than chance would put them there.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "diagnosis/Answers.h"
#include "diagnosis/Parameters.h"
#include "diagnosis/Results.h"

namespace diagnosis {

Split SplitOf(const std::vector<Answer>& answers, const std::function<bool(int32_t, int32_t)>& of_kind);

// The kind the wrong answers gather on most surely, if any gathers beyond chance, with the child's
// latest wrong answers on it.
std::optional<WhereFinding> WhereMistakesGather(const std::vector<Answer>& answers,
                                                const Parameters& parameters);

}  // namespace diagnosis
