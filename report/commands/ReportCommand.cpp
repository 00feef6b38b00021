// Reading everything the page needs in one snapshot, then writing the page.
#include "report/commands/ReportCommand.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "history/DatabaseError.h"
#include "history/Events.h"
#include "history/HistoryFile.h"
#include "history/HistoryReader.h"
#include "history/SteadyRead.h"
#include "lesson/Pupils.h"
#include "report/commands/BrowserOpener.h"
#include "report/commands/OutputFile.h"
#include "report/figures/PupilHistory.h"
#include "report/table/CsvBeside.h"
#include "report/words/RussianWords.h"
#include "storage/PathNames.h"

namespace report {
namespace {

constexpr const char* kProgram = "column-addition: ";

// The page's word for a history that cannot be read: its own notice for a damaged or newer one, and
// otherwise the reason in Russian with what to do.
void ShowUnavailable(history::Unavailability reason, PageInput& input,
                     const std::optional<history::Obstacle>& link = std::nullopt) {
  input.pupils.clear();
  input.state = reason == history::Unavailability::kDamaged ? HistoryState::kDamaged
                : reason == history::Unavailability::kNewer ? HistoryState::kNewer
                                                            : HistoryState::kUnreadable;
  input.problem = link ? LinkBesideProblem(*link) : HistoryProblem(reason);
}

std::string NameOf(const std::string& path) { return std::filesystem::path(path).filename(); }

// In any case, for a file system that does not tell Page.CSV from page.csv.
bool NamesACsv(const std::string& path) {
  const std::string name = NameOf(path);
  return name.size() >= 4 && std::equal(name.end() - 4, name.end(), ".csv", [](char a, char b) {
           return std::tolower(static_cast<unsigned char>(a)) == b;
         });
}

// The page and the CSV beside it must be two files: a page named *.csv, or led there by its links,
// would be the CSV's name too. A page's name a folder takes but the CSV's would be too long for
// (an extensionless name of 252 bytes and more) gets no command that cannot work.
void RefuseAPageWithoutItsCsv(const std::string& page_path, const std::string& page_target) {
  const std::string csv_name = NameOf(CsvPathBeside(page_path));
  if (NamesACsv(page_path) || NamesACsv(page_target)) {
    throw OutputRefused("the tasks' CSV beside the page would have the same name (" + csv_name +
                        "); give the page a name that ends in .html");
  }
  if (csv_name.size() > NAME_MAX) {
    throw OutputRefused(
        "the name of the tasks' CSV beside the page would be longer than a folder takes (" +
        std::to_string(csv_name.size()) + " bytes); give the page a shorter name");
  }
}

void ReadPupils(history::HistoryReader& reader, history::Database& database,
                const std::filesystem::path& score_folder, int64_t now_ms, PageInput& input) {
  for (const std::string& pupil : reader.Pupils()) {
    PupilHistory pupil_history = QueryPupil(reader, database, pupil, now_ms);
    pupil_history.score = ReadScoreOnFile((score_folder / pupils::ScoreFileOf(pupil)).string());
    input.pupils.push_back(MakeFigures(pupil_history));
  }
}

}  // namespace

PageInput CollectPage(const std::string& history_path, const std::filesystem::path& score_folder,
                      int64_t now_ms) {
  PageInput input;
  input.made_at = now_ms;
  try {
    history::ReadSteadily(history_path, [&](const history::OpenedForReading& opened) {
      input.pupils.clear();
      input.history_notice = opened.companions_ignored;
      input.recording_blocked_by = opened.recording_blocked_by;
      if (!opened.database) return;
      history::HistoryReader reader(*opened.database);
      ReadPupils(reader, *opened.database, score_folder, now_ms, input);
      input.tasks_left_out = reader.TaskRows();
      for (const PupilFigures& pupil : input.pupils) input.tasks_left_out -= pupil.glance.tasks;
      input.state = HistoryState::kRead;
    });
    if (input.state == HistoryState::kRead) {
      input.set_aside = SetAsideHistories(history_path);
      for (PupilFigures& pupil : input.pupils) pupil.glance.history_set_aside = !input.set_aside.empty();
    }
  } catch (const history::HistoryUnavailable& error) {
    ShowUnavailable(error.Reason(), input, error.Blocker());
  } catch (const history::DatabaseError& error) {
    ShowUnavailable(error.Reason(), input);
  }
  // The program's own pupils; any other name in the history gets a section too.
  for (const pupils::Pupil& pupil : pupils::kPupils) {
    const bool has_tasks =
        std::any_of(input.pupils.begin(), input.pupils.end(),
                    [&pupil](const PupilFigures& figures) { return figures.pupil == pupil.code; });
    if (!has_tasks) input.pupils_without_tasks.emplace_back(pupil.code);
  }
  return input;
}

int WriteReport(const std::string& history_path, const std::string& page_path, std::ostream& err,
                NameOwner page_name, const NotWrittenNotice& not_written) {
  std::string why;
  try {
    const std::string target = OutputTarget(page_path, page_name, history_path);
    RefuseAPageWithoutItsCsv(page_path, target);
    // The table of every task is ten years of history at most, fifty megabytes: it is written on its
    // own request (--history-csv), and the page says how.
    PageInput input = CollectPage(history_path, storage::FolderOf(history_path), history::NowMs());
    if (!input.history_notice.empty()) err << kProgram << input.history_notice << "\n";
    if (input.state == HistoryState::kRead && !input.pupils.empty()) {
      input.csv = CsvBesideThePage(page_path, history_path);
    }
    OutputFile page(target);
    page.Stream() << ReportPage(input);
    page.Commit();
    return 0;
  } catch (const OutputRefused& refused) {
    why = "cannot write the page " + page_path + ": " + refused.what();
  } catch (const std::exception& error) {
    why = "cannot make the page " + page_path + ": " + error.what();
  }
  err << kProgram << why << "\n";
  if (not_written) not_written(page_path, why);
  return 1;
}

int RunReport(const std::string& history_path, const std::string& file, std::ostream& out,
              std::ostream& err, const PageNotOpenedNotice& not_opened,
              const NotWrittenNotice& not_written) {
  const std::string page_path = file.empty() ? kDefaultPageName : file;
  const int status = file.empty()
                         ? WriteReport(history_path, page_path, err, NameOwner::kProgram, not_written)
                         : WriteReport(history_path, page_path, err, NameOwner::kParent);
  if (status != 0) return status;
  out << "The parents' page is in " << page_path << "; "
      << CsvBesideThePage(page_path, history_path).command << " writes every task beside it as CSV.\n";
  if (!file.empty() || !DesktopPresent()) return 0;
  if (const std::optional<NotOpened> failure = OpenInBrowser(page_path)) {
    err << kProgram << "could not open " << page_path << " in a browser (" << failure->english
        << "); open it by hand.\n";
    if (not_opened) not_opened(page_path, failure->russian);
  }
  return 0;
}

}  // namespace report
