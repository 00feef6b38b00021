// Where the CSV beside a page stands and which command writes it there, told with absolute paths: the
// parent may run it from any folder, and the starter runs the program in its data folder.
#include "report/table/CsvBeside.h"

#include <sys/stat.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string_view>
#include <system_error>

#include "report/markup/Utf8Text.h"
#include "storage/PathNames.h"

namespace report {
namespace {

namespace fs = std::filesystem;

// The menu's action writes this name in the starter's folder.
constexpr const char* kMenuCsvName = "progress.csv";

// The folder column-addition-start runs the program in, found as it finds it: an absolute
// XDG_DATA_HOME, else ~/.local/share; empty when neither is set.
fs::path StarterFolder() {
  const char* data_home = std::getenv("XDG_DATA_HOME");
  if (data_home != nullptr && data_home[0] == '/') return fs::path(data_home) / "column-addition";
  const char* home = std::getenv("HOME");
  if (home == nullptr || home[0] == '\0') return {};
  return fs::path(home) / ".local/share/column-addition";
}

// A page shows the command as text: a browser's copy of it folds a line's end, a tab or a run of
// spaces into one space, and the page shows a control character or a byte that is no UTF-8 as
// something else.
bool ChangesWhenCopied(std::string_view text) {
  bool changes = text.find("  ") != std::string_view::npos;
  ForEachCharacter(text, [&changes](std::string_view, const Utf8Character& character) {
    changes = changes || !character.valid || character.control;
  });
  return changes;
}

// Bash's $'...', whose escapes spell every such byte in plain letters; a space after a space too.
std::string AnsiCQuoted(std::string_view text) {
  std::string quoted = "$'";
  ForEachCharacter(text, [&quoted](std::string_view bytes, const Utf8Character& character) {
    const bool space_run = bytes == " " && quoted.ends_with(' ');
    if (!character.valid || character.control || space_run) {
      quoted += HexEscaped(bytes);
    } else if (bytes == "'" || bytes == "\\") {
      quoted += "\\" + std::string(bytes);
    } else {
      quoted += bytes;
    }
  });
  return quoted + "'";
}

// The folder a name is in as the system reaches it: in "link/../page.html", ".." is the folder above
// where the link leads, not the one the link stands in. As written when it is not there.
fs::path RealFolderOf(const std::string& path) {
  const fs::path folder = storage::FolderOf(path);
  std::error_code error;
  const fs::path real = fs::canonical(folder, error);
  return error ? fs::absolute(folder).lexically_normal() : real;
}

bool SameFolder(const fs::path& first, const fs::path& second) {
  std::error_code error;
  return !first.empty() && !second.empty() && fs::equivalent(first, second, error);
}

// A link at the CSV's name is not the table; only a plain file is linked.
std::optional<int64_t> WrittenAt(const fs::path& csv) {
  struct stat status {};
  if (lstat(csv.c_str(), &status) != 0 || !S_ISREG(status.st_mode)) return std::nullopt;
  return int64_t{status.st_mtim.tv_sec} * 1000 + status.st_mtim.tv_nsec / 1000000;
}

}  // namespace

std::string CsvPathBeside(const std::string& page_path) {
  return fs::path(page_path).replace_extension(".csv").string();
}

CsvBeside CsvBesideThePage(const std::string& page_path, const std::string& history_path) {
  const fs::path csv = RealFolderOf(page_path) / fs::path(CsvPathBeside(page_path)).filename();
  fs::path history_folder = fs::absolute(history_path).lexically_normal().parent_path();
  const bool starters_history = SameFolder(history_folder, StarterFolder());
  CsvBeside beside;
  beside.name = csv.filename().string();
  beside.written_at = WrittenAt(csv);
  // The starter reads the history of its own folder; any other history is read where it lies.
  beside.command = starters_history ? "column-addition-start --history-csv " + ShellQuoted(csv)
                                    : "cd " + ShellQuoted(history_folder) +
                                          " && column-addition --history-csv " + ShellQuoted(csv);
  beside.menu_writes_it =
      starters_history && beside.name == kMenuCsvName && SameFolder(csv.parent_path(), history_folder);
  return beside;
}

std::string ShellQuoted(const std::string& text) {
  const bool plain = !text.empty() && text.find_first_not_of(
                                          "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ"
                                          "0123456789/._-+,:@%") == std::string::npos;
  if (plain) return text;
  if (ChangesWhenCopied(text)) return AnsiCQuoted(text);
  std::string quoted = "'";
  for (const char c : text) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return quoted + "'";
}

}  // namespace report
