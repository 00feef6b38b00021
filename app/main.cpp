// The program entry: the program's parts, then the event loop.
#include <cstdio>
#include <exception>

#include "app/Program.h"

int main() {
  try {
    Program program;
    program.Run();
    return 0;
  } catch (const std::exception& error) {
    // A missing picture or font, or no display: one line that names it.
    std::fprintf(stderr, "column-addition: %s\n", error.what());
  }
  return 1;
}
