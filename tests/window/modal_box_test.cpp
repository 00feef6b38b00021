// Modal boxes over the real window: ticks and repaints go on beneath, input does not reach the
// window, and a failure escaping a handler is shown in the error box while the loop goes on.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "tests/window/WindowDriver.h"

namespace {

tk::KeyEvent KeyDown(tk::Key key, char letter = 0) { return {true, false, key, letter}; }

TEST(ModalBoxTest, TicksGoOnBeneathAnOpenBoxWhileTheWindowTakesNoInput) {
  WindowDriver driver;
  int ticks_under_box = 0;
  driver.Window().Timer1->on_tick = [&](tk::Component&) {
    if (driver.App().OpenBox()) ++ticks_under_box;
  };
  driver.Window().Timer1->SetEnabled(true);
  tk::ModalResult answer = tk::ModalResult::kNone;
  driver.Get("Button1").on_click = [&](tk::Component&) {
    answer = driver.App().ShowModal(tk::MessageBox::Question("Warning", "?"));
  };
  int additions = 0;
  driver.Get("ImSum").on_click = [&](tk::Component&) { ++additions; };
  // Once the clock has run on beneath the box, a click on the window and then "N" arrive.
  bool answered = false;
  driver.Platform().SetIdleHook([&] {
    if (answered || !driver.App().OpenBox()) return false;
    answered = true;
    const tk::Point addition = driver.CentreOf("ImSum");
    driver.Queue(tk::MouseEvent{tk::MouseEvent::Kind::kDown, tk::MouseButton::kLeft, addition});
    driver.Queue(tk::MouseEvent{tk::MouseEvent::Kind::kUp, tk::MouseButton::kLeft, addition});
    driver.Queue(KeyDown(tk::Key::kLetter, 'N'));
    return true;
  });
  driver.Queue(KeyDown(tk::Key::kEnter));
  driver.Advance(100);
  EXPECT_EQ(ticks_under_box, 10);
  EXPECT_EQ(answer, tk::ModalResult::kNo);
  EXPECT_EQ(additions, 0);
  EXPECT_FALSE(driver.Get("ImDSum").Visible());
  EXPECT_EQ(driver.App().OpenBox(), nullptr);
}

TEST(ModalBoxTest, TheBoxIsPaintedOverTheWindowAndGoneOnceAnswered) {
  WindowDriver driver;
  const uint32_t centre_before = driver.PixelAt(683, 384);
  uint32_t centre_with_box = 0;
  driver.Get("Button1").on_click = [&](tk::Component&) {
    driver.App().ShowModal(tk::MessageBox::Question("Warning", "РЕЗУЛЬТАТ БУДЕТ СОХРАНЕН. ЗАВЕРШИТЬ?"));
  };
  driver.Platform().SetIdleHook([&] {
    if (!driver.App().OpenBox() || centre_with_box) return false;
    centre_with_box = driver.Platform().Frame().At(683, 384) & 0xFFFFFF;
    driver.Queue(KeyDown(tk::Key::kEscape));
    return true;
  });
  driver.Tap(tk::Key::kEnter);
  EXPECT_NE(centre_with_box, centre_before);
  EXPECT_EQ(driver.PixelAt(683, 384), centre_before);
}

TEST(ModalBoxTest, AFailureInAHandlerShowsTheErrorBoxAndTheLoopGoesOn) {
  WindowDriver driver;
  driver.Get("ImSum").on_click = [](tk::Component&) { throw std::runtime_error("File access denied"); };
  std::string shown_title;
  std::string shown_text;
  driver.Platform().SetIdleHook([&] {
    const tk::MessageBox* box = driver.App().OpenBox();
    if (!box || !shown_text.empty()) return false;
    shown_title = box->Title();
    shown_text = box->Text();
    driver.Queue(KeyDown(tk::Key::kEnter));  // OK
    return true;
  });
  driver.Click("ImSum");
  EXPECT_EQ(shown_title, "Сложение чисел");
  EXPECT_EQ(shown_text, "File access denied.");
  // The failed click still gave the button its mouse-up: it does not stay pressed.
  EXPECT_TRUE(driver.Get("ImSum").Visible());
  EXPECT_FALSE(driver.Get("ImDSum").Visible());
  int exits = 0;
  driver.Get("Button1").on_click = [&exits](tk::Component&) { ++exits; };
  driver.Click("Button1");
  EXPECT_EQ(exits, 1);
}

TEST(ModalBoxTest, AFailureInATickIsShownTooAndTheTimerRunsOn) {
  WindowDriver driver;
  int ticks = 0;
  int boxes = 0;
  driver.Window().Timer1->on_tick = [&ticks](tk::Component&) {
    if (++ticks == 2) throw std::runtime_error("Disk full");
  };
  driver.Platform().SetIdleHook([&] {
    if (!driver.App().OpenBox()) return false;
    ++boxes;
    driver.Queue(KeyDown(tk::Key::kEnter));
    return true;
  });
  driver.Window().Timer1->SetEnabled(true);
  driver.Advance(50);
  EXPECT_EQ(boxes, 1);
  EXPECT_EQ(ticks, 5);
}

// One box at a time: a failure while the exit question is open waits for the answer, then shows.
TEST(ModalBoxTest, AFailureWhileABoxIsOpenIsShownOnceTheBoxHasClosed) {
  WindowDriver driver;
  int ticks = 0;
  driver.Window().Timer1->on_tick = [&ticks](tk::Component&) {
    if (++ticks == 1) throw std::runtime_error("Disk full");
  };
  tk::ModalResult answer = tk::ModalResult::kNone;
  driver.Get("Button1").on_click = [&](tk::Component&) {
    answer = driver.App().ShowModal(tk::MessageBox::Question("Warning", "?"));
  };
  std::vector<std::string> shown;
  driver.Platform().SetIdleHook([&] {
    const tk::MessageBox* box = driver.App().OpenBox();
    if (!box) return false;
    shown.push_back(box->Text());
    driver.Queue(KeyDown(box->Buttons().size() == 2 ? tk::Key::kEscape : tk::Key::kEnter));
    return true;
  });
  driver.Window().Timer1->SetEnabled(true);
  driver.Queue(KeyDown(tk::Key::kEnter));
  driver.Advance(50);
  EXPECT_EQ(answer, tk::ModalResult::kNo);
  EXPECT_EQ(shown, (std::vector<std::string>{"?", "Disk full."}));
  EXPECT_EQ(driver.App().OpenBox(), nullptr);
}

// The platform fails while a box is open, as SDL does when the window's surface is lost: the box
// closes on the way out, the failure is shown, and the window takes input again. A box left behind
// would be one that no longer exists.
TEST(ModalBoxTest, AFailureWhileABoxIsOpenClosesItOnTheWayOut) {
  WindowDriver driver;
  driver.Get("Button1").on_click = [&](tk::Component&) {
    driver.App().ShowModal(tk::MessageBox::Question("Warning", "?"));
  };
  std::vector<std::string> shown;
  driver.Platform().SetIdleHook([&] {
    const tk::MessageBox* box = driver.App().OpenBox();
    if (!box) return false;
    shown.push_back(box->Text());
    if (shown.size() == 1) throw std::runtime_error("No window surface");
    driver.Queue(KeyDown(tk::Key::kEnter));  // OK
    return true;
  });
  driver.Queue(KeyDown(tk::Key::kEnter));
  driver.Settle();
  EXPECT_EQ(shown, (std::vector<std::string>{"?", "No window surface."}));
  EXPECT_EQ(driver.App().OpenBox(), nullptr);
  driver.Click("ImSum");
  EXPECT_TRUE(driver.Get("ImA").Visible()) << "the window took no input after the box";
}

// The screen changes size under an open box: the box stays centred on the screen.
TEST(ModalBoxTest, AnOpenBoxStaysCentredWhenTheScreenChangesSize) {
  WindowDriver driver({1366, 768}, kLayoutExtent);
  driver.Get("Button1").on_click = [&](tk::Component&) {
    driver.App().ShowModal(tk::MessageBox::Question("Warning", "?"));
  };
  int idle_with_box = 0;
  tk::Point centre;
  driver.Platform().SetIdleHook([&] {
    const tk::MessageBox* box = driver.App().OpenBox();
    if (!box) return false;
    if (++idle_with_box == 1) {
      driver.Platform().ChangeScreen({800, 480}, kLayoutExtent);
      driver.Queue(tk::ExposeEvent{});
    } else {
      const tk::Rect bounds = box->Bounds();
      centre = {bounds.left + bounds.width / 2, bounds.top + bounds.height / 2};
      driver.Queue(KeyDown(tk::Key::kEscape));
    }
    return true;
  });
  driver.Queue(KeyDown(tk::Key::kEnter));
  driver.Settle();
  const tk::Size screen = driver.Platform().LayoutScreenSize();
  EXPECT_NEAR(centre.x, screen.width / 2, 1);
  EXPECT_NEAR(centre.y, screen.height / 2, 1);
}

}  // namespace
