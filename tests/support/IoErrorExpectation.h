// Checking that a score-file operation ends with a given I/O error.
#pragma once

#include <gtest/gtest.h>

#include <functional>

#include "storage/IoError.h"

namespace storage_test {

// Runs `operation` and expects it to throw IoError with `code` and, when one
// is given, `message`.
inline void ExpectIoError(const std::function<void()>& operation, int code,
                          const char* message = nullptr) {
  try {
    operation();
    ADD_FAILURE() << "no error, expected I/O error " << code;
  } catch (const storage::IoError& error) {
    EXPECT_EQ(error.Code(), code) << error.what();
    if (message) {
      EXPECT_STREQ(error.what(), message);
    }
  }
}

}  // namespace storage_test
