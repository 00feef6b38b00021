// `--practice`: the words it takes, both switches shown, one set, and a history that cannot be written
// left as it was, with the parent told in a notice.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/PracticeCommand.h"
#include "history/Database.h"
#include "history/HistoryFile.h"
#include "tests/support/ScratchFolder.h"

namespace {

// Checks the practice switch command in two stages: the words are parsed into a mode, a pupil and
// a setting, then the command runs on a history in a scratch folder. The fixture passes string
// streams for both outputs and a callback that gathers notices, so a test can compare the exit
// status, the printed text, the notices and the file itself. The refusal test needs the file
// closed before its bytes are taken, and compares them again after the command.
struct PracticeLineCase {
  std::vector<const char*> arguments;
  bool accepted;
  const char* pupil_code;  // nullptr: both shown
  bool on;
};

class PracticeCommandLineTest : public testing::TestWithParam<PracticeLineCase> {};

TEST_P(PracticeCommandLineTest, TakesAPupilAndOnOrOffOrNothing) {
  std::vector<const char*> argv = {"column-addition", "--practice"};
  argv.insert(argv.end(), GetParam().arguments.begin(), GetParam().arguments.end());
  const std::optional<CommandLine> line = ParseCommandLine(static_cast<int>(argv.size()), argv.data());
  ASSERT_EQ(line.has_value(), GetParam().accepted);
  // A refused line has no value to look into; the assertion above has already checked that it was
  // to be refused.
  if (!line) return;
  EXPECT_EQ(line->mode, CommandLine::Mode::kPractice);
  if (!GetParam().pupil_code) {
    // A null pupil is how the parsed line asks for both switches to be shown; practice_on isn't
    // looked at then.
    EXPECT_EQ(line->practice_pupil, nullptr);
    return;
  }
  ASSERT_NE(line->practice_pupil, nullptr);
  EXPECT_EQ(line->practice_pupil->code, GetParam().pupil_code);
  EXPECT_EQ(line->practice_on, GetParam().on);
}

// The pupil is named by the words girl or boy, not by the history's code, so {"AS", "on"} is
// refused. So are a pupil without a setting, an empty setting and a word too many.
INSTANTIATE_TEST_SUITE_P(Arguments, PracticeCommandLineTest,
                         testing::Values(PracticeLineCase{{}, true, nullptr, false},
                                         PracticeLineCase{{"girl", "on"}, true, "AS", true},
                                         PracticeLineCase{{"boy", "off"}, true, "ES", false},
                                         PracticeLineCase{{"boy", "on"}, true, "ES", true},
                                         PracticeLineCase{{"cat", "on"}, false, nullptr, false},
                                         PracticeLineCase{{"AS", "on"}, false, nullptr, false},
                                         PracticeLineCase{{"girl"}, false, nullptr, false},
                                         PracticeLineCase{{"girl", "yes"}, false, nullptr, false},
                                         PracticeLineCase{{"girl", ""}, false, nullptr, false},
                                         PracticeLineCase{
                                             {"girl", "on", "now"}, false, nullptr, false}));

// Read in binary, so the comparison sees the file byte for byte.
std::string Bytes(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), {}};
}

class PracticeCommandTest : public testing::Test {
 protected:
  int Show() { return PrintPracticeSwitches(path_, out_, err_); }
  // Returns the command's status; each notice becomes one string with the code, the setting, the
  // path and the reason.
  int Set(const pupils::Pupil& pupil, bool on) {
    return SetPracticeSwitchOf(path_, pupil, on, out_, err_,
                               [this](const pupils::Pupil& whose, bool turned_on,
                                      const std::string& history_path, const std::string& why) {
                                 notices_.push_back(std::string(whose.code) +
                                                    (turned_on ? " on " : " off ") + history_path +
                                                    ": " + why);
                               });
  }
  // Takes the text and leaves a fresh stream, so each call gives only what was printed since the
  // one before.
  std::string Said() { return std::exchange(out_, {}).str(); }

  // Must stay above path_, which is built from it: members are initialised in the order they are
  // declared.
  storage_test::ScratchFolder folder_;
  const std::string path_ = folder_ / history::kHistoryFileName;
  std::ostringstream out_;
  std::ostringstream err_;
  std::vector<std::string> notices_;  // "AS on PATH: why", one per notice shown
};

TEST_F(PracticeCommandTest, ShowsBothOffWithoutMakingAHistory) {
  EXPECT_EQ(Show(), 0);
  EXPECT_EQ(Said(), "girl: off\nboy: off\n");
  // Showing must not create the file, even an empty one.
  EXPECT_TRUE(folder_.Entries().empty());
}

TEST_F(PracticeCommandTest, SetsOnePupilsSwitchAndShowsIt) {
  ASSERT_EQ(Set(pupils::kGirl, true), 0);
  EXPECT_EQ(Said(), "girl: on\n");
  EXPECT_EQ(Show(), 0);
  EXPECT_EQ(Said(), "girl: on\nboy: off\n");

  ASSERT_EQ(Set(pupils::kGirl, false), 0);
  ASSERT_EQ(Set(pupils::kBoy, true), 0);
  // Drops the lines printed by the two settings, so the next comparison sees only what Show
  // prints.
  Said();
  EXPECT_EQ(Show(), 0);
  EXPECT_EQ(Said(), "girl: off\nboy: on\n");
  // err_ isn't emptied between calls, so this covers every command in the test.
  EXPECT_EQ(err_.str(), "");
  EXPECT_TRUE(notices_.empty());
}

// A newer program's history is not ours to write: one line, status 1, the file as it was, and the
// same reason in the notice.
TEST_F(PracticeCommandTest, AHistoryThatCannotBeWrittenIsLeftAsItWas) {
  {
    // The inner block closes the database, so the bytes taken below are those of a finished file.
    history::Database database(path_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    database.Execute("CREATE TABLE later(x); PRAGMA user_version = 99");
  }
  const std::string before = Bytes(path_);

  EXPECT_EQ(Set(pupils::kGirl, true), 1);

  EXPECT_EQ(Said(), "");
  const std::string said = err_.str();
  // One newline, together with the ending checked last, means the whole message is a single line.
  EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
  EXPECT_NE(said.find("unchanged"), std::string::npos) << said;
  EXPECT_EQ(Bytes(path_), before);
  ASSERT_EQ(notices_.size(), 1u);
  const std::string whose = "AS on " + path_ + ": ";
  ASSERT_TRUE(notices_.front().starts_with(whose)) << notices_.front();
  // What is left after the code, setting and path is the reason alone, which must also end the
  // line on the error stream.
  const std::string why = notices_.front().substr(whose.size());
  EXPECT_FALSE(why.empty());
  EXPECT_TRUE(said.ends_with(": " + why + "\n")) << said;
}

}  // namespace
