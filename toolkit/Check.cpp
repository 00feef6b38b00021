// The report of a broken invariant, and the end of the program.
#include "toolkit/Check.h"

#include <cstdio>
#include <cstdlib>

namespace tk {

void InvariantBroken(const char* file, int line, const char* condition, const char* why) {
  std::fprintf(stderr, "%s:%d: invariant broken: %s (%s)\n", file, line, condition, why);
  std::fflush(stderr);
  std::abort();
}

}  // namespace tk
