// The wrong procedures the diagnosis looks for, one row each (Catalogue.cpp).
#pragma once

#include <span>

#include "diagnosis/Procedure.h"

namespace diagnosis {

std::span<const Procedure> Catalogue();

}  // namespace diagnosis
