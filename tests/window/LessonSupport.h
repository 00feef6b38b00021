// What the lesson's window tests share: a scratch working folder for the score files, and the steps a
// child takes (choose, start a task, select a column and type, wait for the smiley, answer the exit).
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <stdexcept>
#include <string>

#include "tests/window/WindowDriver.h"

namespace lesson_test {

// Makes a fresh folder the working directory for the life of the object: the window reads and writes
// "AS.txt" and "ES.txt" there.
class ScratchFolder {
 public:
  ScratchFolder() : previous_(std::filesystem::current_path()) {
    std::string pattern = (std::filesystem::temp_directory_path() / "lesson-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
    path_ = pattern;
    std::filesystem::current_path(path_);
  }
  ~ScratchFolder() {
    std::filesystem::current_path(previous_);
    std::filesystem::remove_all(path_);
  }
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;

  const std::filesystem::path& Path() const { return path_; }

 private:
  std::filesystem::path previous_;
  std::filesystem::path path_;
};

inline void WriteFile(const std::string& name, const std::string& content) {
  std::ofstream(name, std::ios::binary) << content;
}

inline std::string ReadFile(const std::string& name) {
  std::ifstream in(name, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// The ticks of the 10 ms timer from the smiley's start at top 8 to the end of its fall.
constexpr int kFallTicks = 297;
constexpr int kTickMs = 10;

// The sum row as the child sees it, ten-thousands to units, "." for an empty box: "..125".
inline std::string SumRow(WindowDriver& driver) {
  std::string row;
  for (const char* name : {"LSuDT", "LSuT", "LSuS", "LSuD", "LSuE"}) {
    const std::string& caption = driver.GetLabel(name).Caption();
    row += caption.empty() ? "." : caption;
  }
  return row;
}

// The values a task's draws must give for the addends `first` and `second` at the current score,
// in the order they are drawn: units, tens, (hundreds) of each addend.
inline void QueueTask(WindowDriver& driver, int first, int second) {
  const int32_t score = driver.Lesson().Score;
  auto queue_addend = [&](int addend, bool hundreds_drawn) {
    const int units = addend % 10;
    for (int rest = addend; rest > 0; rest /= 10) {
      ASSERT_LT(rest % 10, 9) << addend << ": 9 is never drawn";
    }
    ASSERT_TRUE(score >= 10 || units != 0) << "a units digit of 0 is drawn only from score 10";
    ASSERT_TRUE(hundreds_drawn || addend < 100)
        << addend << " has a hundreds digit not drawn at " << score;
    driver.Random().values.push_back(score < 10 ? units - 1 : units);
    driver.Random().values.push_back(addend / 10 % 10);
    if (hundreds_drawn) driver.Random().values.push_back(addend / 100);
  };
  queue_addend(first, score > 5);
  queue_addend(second, score > 10);
}

// From the operation menu to the worksheet of the girl, whose score file is read.
inline void OpenWorksheet(WindowDriver& driver) {
  driver.Click("ImSum");
  driver.Click("ImA");
}

// Draws `first` + `second` through the button that starts a task ("ImZd" or "ImContin").
inline void StartTaskWith(WindowDriver& driver, const std::string& button, int first, int second) {
  QueueTask(driver, first, second);
  // A task the draws cannot give is not started: the generator's zeros would draw 0 + 0 for ever.
  if (testing::Test::HasFatalFailure()) return;
  driver.Click(button);
  ASSERT_EQ(driver.Lesson().S1, first);
  ASSERT_EQ(driver.Lesson().S2, second);
}

inline void StartFirstTask(WindowDriver& driver, int first, int second) {
  StartTaskWith(driver, "ImZd", first, second);
}

inline void StartNextTask(WindowDriver& driver, int first, int second) {
  StartTaskWith(driver, "ImContin", first, second);
}

// Clicks as a child types: "E5 D2" selects column E, presses key 5, selects column D, presses 2.
// A stroke without a column ("7") presses the key alone; one without a digit ("S") selects alone.
// "Snd", "Halp" and "Vv" press the erase, help and enter buttons.
inline void Type(WindowDriver& driver, const std::string& strokes) {
  std::istringstream words(strokes);
  std::string word;
  while (words >> word) {
    if (word == "Snd" || word == "Halp" || word == "Vv") {
      driver.Click("Im" + word);
      continue;
    }
    const bool has_digit = std::isdigit(static_cast<unsigned char>(word.back()));
    const std::string column = has_digit ? word.substr(0, word.size() - 1) : word;
    if (!column.empty()) driver.Click("LSu" + column);
    if (has_digit) driver.Click(std::string("Ik") + word.back());
  }
}

// Types `sum` column by column from the units, as written addition goes.
inline void TypeSum(WindowDriver& driver, int sum) {
  const char* columns[] = {"E", "D", "S", "T"};
  int column = 0;
  do {
    Type(driver, columns[column++] + std::to_string(sum % 10));
    sum /= 10;
  } while (sum > 0);
}

inline void WaitForFall(WindowDriver& driver) { driver.Advance(kFallTicks * kTickMs); }

inline int TimesPlayed(WindowDriver& driver, const std::string& path, bool to_end) {
  const auto& played = driver.Sound().played;
  return static_cast<int>(std::count(played.begin(), played.end(), PlayedSound{path, to_end}));
}

inline tk::KeyEvent LetterKey(char letter) {
  return tk::KeyEvent{true, false, tk::Key::kLetter, letter};
}

// Clicks the exit button and answers its question with the key of 'Y' or 'N'. The answer is queued
// behind the release, for the question's own loop to take.
inline void Exit(WindowDriver& driver, char answer) {
  driver.Press("Button1");
  driver.Queue(
      tk::MouseEvent{tk::MouseEvent::Kind::kUp, tk::MouseButton::kLeft, driver.CentreOf("Button1")});
  driver.Queue(LetterKey(answer));
  driver.Settle();
}

// Every lesson test works in a folder of its own, with the window on the operation menu.
class LessonTest : public testing::Test {
 protected:
  ScratchFolder folder_;
  WindowDriver driver_;
};

}  // namespace lesson_test
