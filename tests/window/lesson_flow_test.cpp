// The screens of a lesson, from the operation menu to a later task: what each shows and what responds.
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "tests/window/LessonSupport.h"

namespace lesson_test {
namespace {

using Names = std::set<std::string>;

Names Join(std::initializer_list<Names> groups) {
  Names joined;
  for (const Names& group : groups) joined.insert(group.begin(), group.end());
  return joined;
}

// Takes its first set by value, so the shared constant passed in stays intact. Removing a name
// that is not there does nothing.
Names Without(Names names, const Names& removed) {
  for (const std::string& name : removed) names.erase(name);
  return names;
}

const Names kAlwaysShown = {"LS1T", "LS1S",  "LS1D", "LS1E", "LS2T", "LS2S", "LS2D",
                            "LS2E", "LSuDT", "LSuT", "LSuS", "LSuD", "LSuE", "Button1"};
const Names kKeypad = {"Ik0", "Ik1", "Ik2", "Ik3",  "Ik4",   "Ik5",   "Ik6",
                       "Ik7", "Ik8", "Ik9", "ImVv", "ImSnd", "ImHalp"};
// These show only between the choice of pupil and the first task; starting the task hides them for
// good in this walk.
const Names kRowCaptions = {"Im1S", "L1Slag", "Im2S", "L2Slag", "ImSU", "LSum"};
const Names kContinueGroup = {"ImContin", "ImUp", "ImDwn"};
// Built from the sets above, and the next two from this one. Constants at this level are
// initialised in the order they stand, so moving one above its sources would read a set not yet
// constructed.
const Names kWorksheet =
    Join({kAlwaysShown, kKeypad, {"ImSum", "ImA", "LPlus", "ImZd", "ImSunduk", "LBall"}});
const Names kFirstTask = Join({kWorksheet, {"ImS1"}});
const Names kTaskDone = Without(kFirstTask, {"ImS1"});

struct Screen {
  const char* state;
  // Carries the lesson on from the screen before, not from a fresh window, so the order of the
  // list matters and one failed step upsets those after it.
  std::function<void(WindowDriver&)> enter;
  Names visible;
  // Names listed in visible that must not respond; the remaining visible ones must be enabled.
  Names visible_but_disabled;
  bool timer_on = false;
};

TEST_F(LessonTest, EachScreenShowsItsComponentsAndOnlyItsButtonsRespond) {
  const std::vector<Screen> screens = {
      {"OperationMenu",
       [](WindowDriver&) {},
       Join({kAlwaysShown, {"ImSum", "ImMin", "ImUmn", "ImDelen"}}),
       {}},
      {"PupilChoice",
       [](WindowDriver& d) { d.Click("ImSum"); },
       Join({kAlwaysShown, {"ImSum", "ImA", "ImE"}}),
       {"ImSum"}},
      {"WorksheetReady", [](WindowDriver& d) { d.Click("ImA"); }, Join({kWorksheet, kRowCaptions}),
       Join({kKeypad, {"ImSum", "ImA"}})},
      {"TaskOpen, first",
       [](WindowDriver& d) { StartFirstTask(d, 12, 13); },
       kFirstTask,
       {"ImSum", "ImA", "ImZd"}},
      {"SmileFalling",
       [](WindowDriver& d) {
         TypeSum(d, 25);
         d.Click("ImVv");
         // Far enough to be falling but short of the end, so the timer is still on and the
         // continue buttons have not appeared.
         d.Advance(100);
       },
       kFirstTask, Join({kKeypad, {"ImSum", "ImA", "ImZd"}}), true},
      {"ContinueOffered", [](WindowDriver& d) { WaitForFall(d); }, Join({kTaskDone, kContinueGroup}),
       Join({kKeypad, {"ImSum", "ImA", "ImZd"}})},
      {"TaskOpen, later",
       [](WindowDriver& d) { StartNextTask(d, 31, 44); },
       kTaskDone,
       {"ImSum", "ImA", "ImZd"}},
  };
  for (const Screen& screen : screens) {
    SCOPED_TRACE(screen.state);
    screen.enter(driver_);
    // Goes through the window's own components rather than the expected names, so one that shows
    // without being listed fails too. The timer is left out here and judged by its enabled state
    // below.
    for (const auto& component : driver_.Window().Components()) {
      if (component.get() == driver_.Window().Timer1) continue;
      const std::string& name = component->Name();
      EXPECT_EQ(component->Visible(), screen.visible.count(name) == 1) << name;
      // Whether a hidden component is enabled is not part of the expectation.
      if (component->Visible()) {
        EXPECT_EQ(component->Enabled(), !screen.visible_but_disabled.count(name)) << name;
      }
    }
    EXPECT_EQ(driver_.Window().Timer1->Enabled(), screen.timer_on);
  }
}

TEST_F(LessonTest, FirstTaskShowsItsSmileyWaitingAtTheTop) {
  OpenWorksheet(driver_);
  StartFirstTask(driver_, 12, 13);
  const tk::Component& smiley = driver_.Get("ImS1");
  EXPECT_TRUE(smiley.Visible());
  EXPECT_EQ(smiley.Left(), 1282);
  EXPECT_EQ(smiley.Top(), 0);
  // The timer is off until an answer is accepted, so passing time must not move the smiley.
  driver_.Advance(1000);
  EXPECT_EQ(smiley.Top(), 0) << "it falls only once the answer is accepted";
}

}  // namespace
}  // namespace lesson_test
