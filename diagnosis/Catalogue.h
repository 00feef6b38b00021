// The wrong procedures the diagnosis looks for, one row each (Catalogue.cpp).
#pragma once

#include <span>
#include <string_view>

#include "diagnosis/Procedure.h"

namespace diagnosis {

std::span<const Procedure> Catalogue();

// The row of `key`, or nullptr.
const Procedure* FindProcedure(std::string_view key);

}  // namespace diagnosis
