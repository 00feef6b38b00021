// The table of every task beside a page: whether it is there, and how it is written there.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace report {

struct CsvBeside {
  std::string name;                   // its name, which is the page's link to it; empty: no word on it
  std::optional<int64_t> written_at;  // when the file beside the page was last written; none: not there
  std::string command;                // a shell command that writes it exactly there
  bool menu_writes_it = false;        // the menu entry's action writes this very file
};

// The CSV's path beside the page: "progress.html" -> "progress.csv".
std::string CsvPathBeside(const std::string& page_path);

// The CSV beside the page at `page_path`, the page made from the history at `history_path`.
CsvBeside CsvBesideThePage(const std::string& page_path, const std::string& history_path);

// `text` as one word for a POSIX shell: as it is when nothing in it is special, else in single quotes.
std::string ShellQuoted(const std::string& text);

}  // namespace report
