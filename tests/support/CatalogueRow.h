// The catalogue's row of a key, for tests that build a finding by hand.
#pragma once

#include <algorithm>
#include <string_view>

#include "diagnosis/Catalogue.h"

namespace diagnosis_test {

// The row of `key`, or nullptr.
inline const diagnosis::Procedure* FindProcedure(std::string_view key) {
  const auto rows = diagnosis::Catalogue();
  const auto row = std::find_if(rows.begin(), rows.end(), [key](const diagnosis::Procedure& procedure) {
    return procedure.key == key;
  });
  return row == rows.end() ? nullptr : &*row;
}

}  // namespace diagnosis_test
