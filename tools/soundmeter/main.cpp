// Prints length, peak, A-weighted level and the share of the ending above 200 Hz of each WAV file named.
#include <cstdio>
#include <filesystem>
#include <stdexcept>
#include <string>

#include "SoundFigures.h"
#include "WavReader.h"

namespace {

// Reads and measures each named file on its own and prints one table row for it under a common
// heading. A file that fails gets a line on stderr instead of a row, and the files after it are
// still handled. One failure is enough to make the exit status 1.
void PrintHeading() {
  std::printf("%-12s %8s %11s %13s %s\n", "file", "length", "peak", "level", "last third above 200 Hz");
}

void PrintRow(const std::string& path, const soundmeter::SoundFigures& figures) {
  std::printf("%-12s %6.2f s %6.1f dBFS %7.1f dB(A) %5.2f\n",
              std::filesystem::path(path).filename().c_str(), figures.seconds, figures.peak_dbfs,
              figures.level_dba, figures.ending_share_above_200hz);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: %s FILE.wav...\n", argv[0]);
    return 2;
  }
  PrintHeading();
  int status = 0;
  for (int i = 1; i < argc; ++i) {
    try {
      // Reading and measuring finish before PrintRow starts, so a file that fails in either leaves
      // no partial row.
      PrintRow(argv[i], soundmeter::Measure(soundmeter::ReadWav(argv[i])));
    } catch (const std::exception& error) {
      std::fprintf(stderr, "%s: %s\n", argv[i], error.what());
      status = 1;
    }
  }
  return status;
}
