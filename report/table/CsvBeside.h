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

// The CSV beside the page at `page_path`, in the folder the page's name really lies in, the page made
// from the history at `history_path`.
CsvBeside CsvBesideThePage(const std::string& page_path, const std::string& history_path);

// `text` as one word for a shell: as it is when nothing in it is special, else in single quotes, or in
// bash's $'...' with escapes when a copy from a page would change it (a line's end, a tab, a run of
// spaces, a control character, a byte that is no UTF-8).
std::string ShellQuoted(const std::string& text);

}  // namespace report
