// Plays one task on the program that the desktop entry starts in a fresh system root, and answers Yes
// to the exit question. The root and its desktop user are given to the starting script through the
// environment (FRESH_ROOT, FRESH_ROOT_USER); this program only sees the screen.
#include <cstdio>
#include <exception>
#include <stdexcept>
#include <string>

#include "tests/e2e/LessonPlayer.h"

namespace {

// A common laptop screen, where the layout shows 1:1.
constexpr e2e::Size kScreen{1366, 768};

void PlayOneTaskAndLeave() {
  e2e::AppSession session(kScreen);
  e2e::LessonPlayer player(session);
  player.ChooseGirl();
  player.StartFirstTask();
  player.LearnDigits();
  const e2e::Task task = player.SolveTask();
  std::printf("fresh root: solved %d + %d\n", task.first, task.second);
  const e2e::ExitStatus status = player.ExitWithYes();
  if (status != e2e::ExitStatus{}) {
    throw std::runtime_error("the program ended with status " + std::to_string(status.code) +
                             ", signal " + std::to_string(status.signal) + "; its output:\n" +
                             session.ProgramOutput());
  }
}

}  // namespace

int main() {
  try {
    PlayOneTaskAndLeave();
  } catch (const std::exception& error) {
    std::fprintf(stderr, "fresh root: %s\n", error.what());
    return 1;
  }
  std::printf("fresh root: one task solved, left with Yes\n");
  return 0;
}
