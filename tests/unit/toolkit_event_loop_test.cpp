// The event loop on a scripted platform: timer rhythm without stacking, painting only when needed.
#include <gtest/gtest.h>

#include <memory>

#include "tests/unit/FakeFonts.h"
#include "toolkit/Application.h"
#include "toolkit/HeadlessPlatform.h"
#include "toolkit/Label.h"

namespace {

// Runs an application and a form on a platform whose clock the test sets, so tick times and frame
// counts can be compared exactly. The tests change the form or queue input, call RunTo, then read
// the recorded ticks or the presented frames. Members are built in the order declared, so the
// fonts and platform must stay ahead of the application and form that take them.
struct LoopFixture {
  FakeFonts fonts;
  tk::HeadlessPlatform platform{{200, 100}};
  tk::Application application{platform};
  tk::Form form{"Loop", tk::colors::kGreen, {200, 100}, fonts, platform};
  tk::Timer* timer = form.Add(std::make_unique<tk::Timer>("Timer", 10));
  tk::Label* label =
      form.Add(std::make_unique<tk::Label>("Label", tk::Rect{10, 10, 50, 20}, "", tk::LabelStyle{}));
  std::vector<int64_t> ticks;

  LoopFixture() {
    application.Attach(form);
    timer->on_tick = [this](tk::Component&) { ticks.push_back(platform.NowMs()); };
  }

  // Lets the clock run to `until`, the loop serving every tick due on the way.
  void RunTo(int64_t until) {
    platform.SetRunLimit(until);
    application.RunWhileBusy();
    // Leaves the clock at `until` even when no tick fell there, so a timer enabled next counts
    // from that time.
    platform.SetNow(until);
  }
};

TEST(EventLoopTest, TicksFollowAbsoluteDeadlines) {
  LoopFixture f;
  f.timer->SetEnabled(true);
  f.RunTo(2970);
  ASSERT_EQ(f.ticks.size(), 297u);
  EXPECT_EQ(f.ticks.front(), 10);
  EXPECT_EQ(f.ticks.back(), 2970);
}

// The tick due at 10 is served at 35, when 20 and 30 have passed too: those are dropped, and the
// next comes at 35 + 10 = 45.
TEST(EventLoopTest, ALateTickIsNotFollowedByACatchUpBurst) {
  LoopFixture f;
  f.timer->SetEnabled(true);
  f.RunTo(0);             // arms the timer at 0
  f.platform.SetNow(35);  // the machine was busy for 35 ms
  f.RunTo(35);
  EXPECT_EQ(f.ticks, (std::vector<int64_t>{35}));
  f.RunTo(60);
  EXPECT_EQ(f.ticks, (std::vector<int64_t>{35, 45, 55}));
}

// The tick due at 10 is served at 13, yet the next stays at 20, not 23, because 20 is still ahead.
TEST(EventLoopTest, ASlightlyLateTickKeepsTheRhythm) {
  LoopFixture f;
  f.timer->SetEnabled(true);
  f.RunTo(0);
  f.platform.SetNow(13);
  f.RunTo(13);
  f.RunTo(30);
  EXPECT_EQ(f.ticks, (std::vector<int64_t>{13, 20, 30}));
}

TEST(EventLoopTest, AStoppedTimerRestartsWithAWholeInterval) {
  LoopFixture f;
  f.timer->SetEnabled(true);
  f.RunTo(25);
  f.timer->SetEnabled(false);
  f.RunTo(40);
  // Enabled at 40, so the next tick comes at 50; the old rhythm would have given one sooner.
  f.timer->SetEnabled(true);
  f.RunTo(55);
  EXPECT_EQ(f.ticks, (std::vector<int64_t>{10, 20, 50}));
}

TEST(EventLoopTest, FirstIdleWorkRunsOnceAfterTheFirstFrame) {
  LoopFixture f;
  std::vector<int> frames_seen;
  f.application.WhenFirstIdle([&] { frames_seen.push_back(f.platform.PresentedFrames()); });
  f.RunTo(0);
  f.label->SetCaption("again");
  f.RunTo(10);
  EXPECT_EQ(frames_seen, (std::vector<int>{1}));
}

TEST(EventLoopTest, PaintsOnceAfterABurstOfChangesAndNotWhenNothingChanged) {
  LoopFixture f;
  f.RunTo(0);
  // The first run has already painted the opening frame, so later frames are counted from here.
  const int painted = f.platform.PresentedFrames();
  f.label->on_click = [&f](tk::Component&) {
    for (const char* caption : {"1", "2", "3"}) f.label->SetCaption(caption);
  };
  // The point (20, 20) lies inside the label, which spans 10 to 60 across and 10 to 30 down.
  f.platform.Push(tk::MouseEvent{tk::MouseEvent::Kind::kDown, tk::MouseButton::kLeft, {20, 20}});
  f.platform.Push(tk::MouseEvent{tk::MouseEvent::Kind::kUp, tk::MouseButton::kLeft, {20, 20}});
  f.RunTo(0);
  EXPECT_EQ(f.label->Caption(), "3");
  EXPECT_EQ(f.platform.PresentedFrames(), painted + 1);
  f.label->SetCaption("3");  // no change, no paint
  f.RunTo(1000);
  EXPECT_EQ(f.platform.PresentedFrames(), painted + 1);
}

TEST(EventLoopTest, AQuitRequestClosesTheFormAtOnce) {
  LoopFixture f;
  f.platform.Push(tk::QuitEvent{});
  f.RunTo(0);
  EXPECT_TRUE(f.form.Closed());
}

}  // namespace
