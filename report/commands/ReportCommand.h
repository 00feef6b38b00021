// `--report [FILE]`: the parent's page from the history and the score files.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <ostream>
#include <string>

#include "history/HistoryReader.h"
#include "report/commands/OutputFile.h"
#include "report/page/ReportPage.h"

namespace report {

inline constexpr const char* kDefaultPageName = "progress.html";

// Reads the history at `history_path` (read-only, never changed, a damaged file left where it is) and
// the score files `<pupil>.txt` in `score_folder`; the page's input as of `now_ms`.
PageInput CollectPage(const std::string& history_path, const std::filesystem::path& score_folder,
                      int64_t now_ms);

// Writes the page to `page_path`, linking the CSV beside it that --history-csv writes; 0, or 1 with one
// line on `err` when a file cannot be written or its name is refused (see OutputTarget; `page_name` says
// whose choice the page's name was). A page that says the history cannot be read is still a success.
// `not_written` is told of a failure too.
int WriteReport(const std::string& history_path, const std::string& page_path, std::ostream& err,
                NameOwner page_name = NameOwner::kParent, const NotWrittenNotice& not_written = {});

// Shows the parent that the page at `page_path` was written but not opened, and why (Russian).
using PageNotOpenedNotice = std::function<void(const std::string& page_path, const std::string& why)>;

// The whole command: the page at `file` or progress.html; with no `file`, opened in the desktop's
// browser when there is a desktop, and `not_opened` called when the browser could not be started
// or said it failed, `not_written` when the page could not be written: the menu entry that runs it
// has no terminal to read.
int RunReport(const std::string& history_path, const std::string& file, std::ostream& out,
              std::ostream& err, const PageNotOpenedNotice& not_opened = {},
              const NotWrittenNotice& not_written = {});

}  // namespace report
