// The five sum boxes as the child fills them, typed from the units.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace simulated {

// The sum row (as MistakeKind.h describes it) showing `written`, the child's row read from the left:
// blank boxes before it, and only its rightmost five characters when it is longer than the row.
std::string Boxes(std::string_view written);
std::string Boxes(int32_t number);

}  // namespace simulated
