// Writes boing.wav, kuku.wav and Drum1.wav into the folder named on the command line.
#include <cstdio>
#include <string>

#include "Sounds.h"
#include "WavWriter.h"

// Makes each sound in turn and writes it out before making the next, stopping at the first file
// that cannot be written; files written before it stay in place. The exit status is 2 for wrong
// usage, 1 for a failed write and 0 otherwise.
int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s OUTPUT_FOLDER\n", argv[0]);
    return 2;
  }
  const std::string folder = argv[1];
  const struct {
    const char* name;
    soundgen::Signal (*make)();
  } sounds[] = {
      {"boing.wav", soundgen::MakeBoing},
      {"kuku.wav", soundgen::MakeCuckoo},
      {"Drum1.wav", soundgen::MakeDrumRoll},
  };
  for (const auto& sound : sounds) {
    const std::string path = folder + "/" + sound.name;
    if (!soundgen::WriteWav(path, sound.make())) {
      std::fprintf(stderr, "cannot write %s\n", path.c_str());
      return 1;
    }
  }
  return 0;
}
