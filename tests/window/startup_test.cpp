// The window right after start: every component in its stored state, the lesson at its start values.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "tests/window/WindowDriver.h"

namespace {

const std::set<std::string> kVisibleAtStart = {
    "ImSum", "ImMin", "ImUmn", "ImDelen", "LS1T", "LS1S", "LS1D", "LS1E", "LS2T", "LS2S",
    "LS2D", "LS2E", "LSuDT", "LSuT", "LSuS", "LSuD", "LSuE", "Button1"};
const std::set<std::string> kDisabledAtStart = {"Ik0", "Ik1", "Ik2", "Ik3", "Ik4", "Ik5", "Ik6",
                                                "Ik7", "Ik8", "Ik9", "ImVv", "ImSnd", "ImHalp",
                                                "Timer1"};

TEST(StartupTest, EveryComponentHasItsStoredVisibilityAndEnabledState) {
  WindowDriver driver;
  ASSERT_EQ(driver.Window().Components().size(), 81u);
  for (const auto& component : driver.Window().Components()) {
    SCOPED_TRACE(component->Name());
    EXPECT_EQ(component->Visible(), kVisibleAtStart.count(component->Name()) == 1);
    EXPECT_EQ(component->Enabled(), kDisabledAtStart.count(component->Name()) == 0);
  }
}

}  // namespace
