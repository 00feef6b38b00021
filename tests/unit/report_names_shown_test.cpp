// Names of any bytes (a pupil's in the history, a folder's) as --history and the page show them: no
// byte that drives a terminal, a page that is valid UTF-8, and a command that still works once a
// parent has copied it from the page.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "report/commands/HistoryCommands.h"
#include "report/commands/ReportCommand.h"
#include "report/markup/Markup.h"
#include "report/text/TerminalText.h"
#include "tests/support/ReportFixtures.h"
#include "tests/support/ScratchFolder.h"

namespace {

namespace fs = std::filesystem;
using storage_test::ReadFile;
using storage_test::ScratchFolder;
using storage_test::WriteFile;

// A name that retitles the terminal, clears it and rings its bell, with a C1 control (CSI) after.
const std::string kTerminalDriving = std::string("A\x1b]0;owned\x07\x1b[2J\x01\xC2\x9B") + "B";

struct ShownCase {
  std::string text;
  const char* terminal;  // as TerminalSafe shows it
  const char* page;      // as the page's markup holds it
};

const ShownCase kShown[] = {
    {"AS", "AS", "AS"},
    {"девочка\n", "девочка\n", "девочка\n"},
    {kTerminalDriving, "A\\x1b]0;owned\\x07\\x1b[2J\\x01\\xc2\\x9bB",
     "A\\x1b]0;owned\\x07\\x1b[2J\\x01\\xc2\\x9bB"},
    {std::string("a\0b", 3), "a\\x00b", "a\\x00b"},
    {"tab\there\r", "tab\\x09here\\x0d", "tab\there\\x0d"},
    {"\x7f", "\\x7f", "\\x7f"},
    // Bytes that are no UTF-8: a stray one, a cut character, an overlong form, a surrogate.
    {"bad\xff", "bad\\xff", "bad\xEF\xBF\xBD"},
    {"\xE2\x82", "\\xe2\\x82", "\xEF\xBF\xBD\xEF\xBF\xBD"},
    {"\xC0\xAF", "\\xc0\\xaf", "\xEF\xBF\xBD\xEF\xBF\xBD"},
    {"\xED\xA0\x80", "\\xed\\xa0\\x80", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},
    {"\xF4\x90\x80\x80", "\\xf4\\x90\\x80\\x80", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},
    {"€ 𝄞 «ё»", "€ 𝄞 «ё»", "€ 𝄞 «ё»"},
};

TEST(NamesShownTest, NothingDrivesTheTerminalAndThePageIsValidUtf8) {
  for (const ShownCase& row : kShown) {
    SCOPED_TRACE(row.terminal);
    EXPECT_EQ(report::TerminalSafe(row.text), row.terminal);
    EXPECT_EQ(report::Markup::Escaped(row.text).Text(), row.page);
  }
}

std::string WithPupil(const std::string& pupil, const ScratchFolder& folder) {
  report_test::FixtureWriter writer(folder / "history.sqlite");
  writer.StartRun(report_test::FixtureToday(), 9, pupil);
  writer.Task(47, 38, {"___85"});
  return folder / "history.sqlite";
}

// A control byte but the line's end, written to a terminal or into the page.
bool HoldsAControlByte(const std::string& text, const std::string& allowed) {
  for (const char c : text) {
    const unsigned char byte = static_cast<unsigned char>(c);
    if ((byte < 0x20 || byte == 0x7F) && allowed.find(c) == std::string::npos) return true;
  }
  return false;
}

TEST(NamesShownTest, APupilsNameReachesTheTerminalAndThePageEscaped) {
  ScratchFolder folder;
  const std::string history = WithPupil(kTerminalDriving, folder);
  std::ostringstream out, err;
  ASSERT_EQ(report::PrintHistory(history, out, err), 0) << err.str();
  EXPECT_FALSE(HoldsAControlByte(out.str(), "\n")) << out.str();
  EXPECT_NE(out.str().find("A\\x1b]0;owned\\x07\\x1b[2J"), std::string::npos) << out.str();

  ASSERT_EQ(report::WriteReport(history, folder / "page.html", err), 0) << err.str();
  const std::string page = ReadFile(folder / "page.html");
  EXPECT_FALSE(HoldsAControlByte(page, "\n\t"));
  EXPECT_NE(page.find("A\\x1b]0;owned\\x07\\x1b[2J"), std::string::npos);
}

// The page's <code> command as a parent's copy from the browser gives it: entities read, and every
// run of spaces, tabs and line ends one space (white-space: normal).
std::string CopiedCommand(const std::string& page) {
  const size_t start = page.find("<code>cd ");
  const size_t end = page.find("</code>", start);
  if (start == std::string::npos || end == std::string::npos) return {};
  std::string code = page.substr(start + 6, end - start - 6);
  const std::pair<const char*, const char*> kEntities[] = {
      {"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&#39;", "'"}, {"&amp;", "&"}};
  std::string text;
  for (size_t at = 0; at < code.size();) {
    bool entity = false;
    for (const auto& [name, character] : kEntities) {
      if (code.compare(at, std::string(name).size(), name) == 0) {
        text += character;
        at += std::string(name).size();
        entity = true;
        break;
      }
    }
    if (entity) continue;
    const bool space = code[at] == ' ' || code[at] == '\t' || code[at] == '\n';
    if (!space || text.empty() || text.back() != ' ') text += space ? ' ' : code[at];
    ++at;
  }
  return text;
}

// What the copied command does in bash, with column-addition standing in for itself: the folder it
// is run in, then its arguments.
std::vector<std::string> RunCopied(const std::string& command, const ScratchFolder& scratch) {
  WriteFile(scratch / "copied.sh",
            "column-addition() { printf '%s\\0' \"$(pwd -P)\" \"$@\"; }\n" + command + "\n");
  const std::string run = "bash " + (scratch / "copied.sh") + " > " + (scratch / "ran.txt");
  if (std::system(run.c_str()) != 0) return {};
  std::vector<std::string> words;
  std::istringstream ran(ReadFile(scratch / "ran.txt"));
  for (std::string word; std::getline(ran, word, '\0');) words.push_back(word);
  return words;
}

bool IsValidUtf8(const ScratchFolder& scratch, const std::string& text) {
  WriteFile(scratch / "checked.html", text);
  const std::string check = "iconv -f UTF-8 -t UTF-8 " + (scratch / "checked.html") + " > /dev/null";
  return std::system(check.c_str()) == 0;
}

struct CommandCase {
  const char* name;
  std::string folder;  // the history's, under the scratch folder
  std::string page;    // the page's path as the parent gives it, under the scratch folder
  std::string csv;     // where the command must write the CSV, under the scratch folder
};

// "l" is a link to "a/b": "l/.." is "a".
const CommandCase kCommands[] = {
    {"Plain", "here", "here/page.html", "here/page.csv"},
    {"TwoSpaces", "two  spaces", "two  spaces/page.html", "two  spaces/page.csv"},
    {"ATab", "a\ttab", "a\ttab/page.html", "a\ttab/page.csv"},
    {"ALineEnd", "line\nend", "line\nend/page.html", "line\nend/page.csv"},
    {"AnEscape", "esc\x1b[2J", "esc\x1b[2J/page.html", "esc\x1b[2J/page.csv"},
    {"NoUtf8", "bad\xff", "bad\xff/page.html", "bad\xff/page.csv"},
    {"QuotesAndASpaceRun", "it's  \\ $(x)", "it's  \\ $(x)/p.html", "it's  \\ $(x)/p.csv"},
    {"DotDotAfterALink", "a", "l/../page.html", "a/page.csv"},
};

class PageCommandTest : public testing::TestWithParam<CommandCase> {};

TEST_P(PageCommandTest, WritesTheCsvBesideThePageOnceCopied) {
  const CommandCase& row = GetParam();
  ScratchFolder scratch;
  fs::create_directories(scratch.Path() / "a/b");
  fs::create_directory_symlink("a/b", scratch.Path() / "l");
  fs::create_directories(scratch.Path() / row.folder);
  report_test::OneDay(scratch / (row.folder + "/history.sqlite"));
  std::ostringstream err;
  ASSERT_EQ(report::WriteReport(scratch / (row.folder + "/history.sqlite"), scratch / row.page, err), 0)
      << err.str();
  const std::string page = ReadFile(scratch / row.page);
  EXPECT_TRUE(IsValidUtf8(scratch, page));

  const std::string copied = CopiedCommand(page);
  const std::vector<std::string> ran = RunCopied(copied, scratch);
  const fs::path real = fs::canonical(scratch.Path());
  EXPECT_EQ(ran, (std::vector<std::string>{(real / row.folder).string(), "--history-csv",
                                           (real / row.csv).string()}))
      << copied;
}

INSTANTIATE_TEST_SUITE_P(Folders, PageCommandTest, testing::ValuesIn(kCommands),
                         [](const testing::TestParamInfo<CommandCase>& info) {
                           return info.param.name;
                         });

}  // namespace
