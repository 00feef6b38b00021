// The child types from the units until the boxes run out, so a long answer keeps its end.
#include "tests/support/SumBoxes.h"

#include "history/MistakeKind.h"

namespace simulated {

std::string Boxes(std::string_view written) {
  const size_t boxes = history::kSumBoxes;
  if (written.size() >= boxes) return std::string(written.substr(written.size() - boxes));
  return std::string(boxes - written.size(), history::kBlankBox) + std::string(written);
}

std::string Boxes(int32_t number) { return Boxes(std::to_string(number)); }

}  // namespace simulated
