// Ends SDL's state once the unit tests are done, as the program does at its end: the picture
// decoder uses SDL's loader, which keeps each thread's error text until SDL_Quit.
#include <SDL.h>
#include <gtest/gtest.h>

namespace {

class SdlEnvironment : public testing::Environment {
 public:
  void TearDown() override { SDL_Quit(); }
};

const testing::Environment* const kSdlEnvironment =
    testing::AddGlobalTestEnvironment(new SdlEnvironment);

}  // namespace
