// A child who hammers mouse and keyboard: thousands of random clicks and keys, then Yes, and the
// program ends with status 0 whatever the X server says while the window goes.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "tests/e2e/ProgramTest.h"

namespace e2e {
namespace {

constexpr Size kScreen = kScreens[0];
constexpr int kFloodActions = 2000;
// Enter and Space press the exit button, and at the question Enter and Y mean Yes: without them
// the flood cannot end the run before its time. N and Escape answer No.
const std::vector<std::string> kFloodKeys = {"1", "5", "9", "a", "n", "Escape", "Tab", "Left", "Right"};

// Random clicks anywhere and random keys, as xdotool commands for one burst.
std::vector<std::string> Flood(std::mt19937& random, int actions) {
  std::uniform_int_distribution<int> x(0, kScreen.width - 1);
  std::uniform_int_distribution<int> y(0, kScreen.height - 1);
  std::uniform_int_distribution<std::size_t> key(0, kFloodKeys.size() - 1);
  std::bernoulli_distribution click(0.5);
  std::vector<std::string> commands;
  for (int action = 0; action < actions; ++action) {
    if (click(random)) {
      commands.insert(commands.end(),
                      {"mousemove", std::to_string(x(random)), std::to_string(y(random)), "click", "1"});
    } else {
      commands.insert(commands.end(), {"key", "--delay", "0", kFloodKeys[key(random)]});
    }
  }
  return commands;
}

// FLOOD_SEED replays a flood that failed; otherwise each run floods differently.
unsigned FloodSeed() {
  const char* given = std::getenv("FLOOD_SEED");
  return given != nullptr && *given != '\0' ? static_cast<unsigned>(std::strtoul(given, nullptr, 10))
                                            : std::random_device{}();
}

class ExitUnderFloodTest : public ProgramTest {};

TEST_F(ExitUnderFloodTest, YesAfterAFloodOfInputEndsWithStatusZero) {
  AppSession& session = StartProgram(kScreen);
  const unsigned seed = FloodSeed();
  std::printf("flood seed %u (FLOOD_SEED=%u replays this flood)\n", seed, seed);
  SCOPED_TRACE("flood seed " + std::to_string(seed));
  std::mt19937 random(seed);

  std::vector<std::string> commands = Flood(random, kFloodActions);
  // Enter asks, or answers Yes to a question the flood left open; then Y; and more input arrives
  // while the window goes.
  commands.insert(commands.end(), {"key", "--delay", "0", "Return", "y"});
  const std::vector<std::string> tail = Flood(random, 50);
  commands.insert(commands.end(), tail.begin(), tail.end());
  session.Input().Burst(commands);

  std::optional<ExitStatus> ended = session.Program().WaitForExit(kScreenTimeout);
  if (!ended) {
    // The last keys met a question the flood had already answered: ask once more.
    session.Input().Tap("Return");
    session.Input().Tap("y");
    ended = session.Program().WaitForExit(kScreenTimeout);
  }
  ASSERT_TRUE(ended.has_value()) << "the program still runs after Yes";
  EXPECT_EQ(*ended, ExitStatus{}) << session.ProgramOutput();
}

}  // namespace
}  // namespace e2e
