// The fonts serve one thread at a time, the one that owns them: any other is refused, in every build.
#include <gtest/gtest.h>

#include <future>
#include <thread>

#include "toolkit/FontLibrary.h"

namespace {

constexpr tk::FontSpec kFont{11, false};
constexpr const char* kRefusal =
    "invariant broken: .*fonts asked for on a thread that does not own them";

class FontThreadTest : public testing::Test {
 protected:
  // The death tests run with threads about: the child starts afresh rather than from a fork.
  void SetUp() override { GTEST_FLAG_SET(death_test_style, "threadsafe"); }

  tk::FontLibrary fonts_;
};

TEST_F(FontThreadTest, AFontAskedForOnASecondThreadIsRefused) {
  EXPECT_DEATH(std::thread([this] { fonts_.Get(kFont); }).join(), kRefusal);
}

TEST_F(FontThreadTest, HandedOverTheFontsServeTheNewOwnerOnlyUntilTheyAreHandedBack) {
  const std::thread::id first = std::this_thread::get_id();
  std::promise<void> handed_over;
  std::thread second([this, first, go = handed_over.get_future()] {
    go.wait();
    fonts_.Get(kFont);
    fonts_.HandOver(first);
  });
  fonts_.HandOver(second.get_id());
  EXPECT_DEATH(fonts_.Get(kFont), kRefusal);
  handed_over.set_value();
  second.join();
  EXPECT_GT(fonts_.Get(kFont).LineHeight(), 0);
}

}  // namespace
