// Reading everything the page needs in one snapshot, then writing the page and its CSV.
#include "report/ReportCommand.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <memory>
#include <optional>
#include <utility>

#include "history/Events.h"
#include "history/HistoryFile.h"
#include "history/HistoryReader.h"
#include "history/LocalCalendar.h"
#include "history/Schema.h"
#include "report/BrowserOpener.h"
#include "report/CsvWriter.h"
#include "report/HistoryCsv.h"
#include "report/PupilHistory.h"

namespace report {
namespace {

constexpr const char* kProgram = "column-addition: ";
// The program's own pupils; any other name in the history gets a section too.
constexpr std::array<const char*, 2> kKnownPupils = {"AS", "ES"};

// Why OpenForReading refused the file, asked again without writing anything.
HistoryState Classify(const std::string& path) {
  // SQLite reads little of a file when it opens it, so damage may show only at a query. Counting
  // the rows of sqlite_schema makes it read the schema, and an error there lands in the catch
  // below.
  try {
    history::Database database(path, SQLITE_OPEN_READONLY);
    database.Execute("PRAGMA query_only = ON");
    const int64_t version = database.QueryInt("PRAGMA user_version");
    database.QueryInt("SELECT count(*) FROM sqlite_schema");
    // A file that opens and answers here was still refused before. A higher schema version
    // explains that; otherwise it is reported as unreadable.
    return version > history::kSchemaVersion ? HistoryState::kNewer : HistoryState::kUnreadable;
  } catch (const history::DatabaseError& error) {
    return error.MeansDamaged() ? HistoryState::kDamaged : HistoryState::kUnreadable;
  }
}

std::string FolderOf(const std::string& path) {
  const size_t slash = path.rfind('/');
  // The slash is kept, so folder and name put together give the path again: "a/b.db" splits into
  // "a/" and "b.db". Without a slash the folder is empty, and a name appended to it stays relative
  // to the current folder.
  return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

std::string NameOf(const std::string& path) {
  const size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The CSV's name as a relative link: every byte but the unreserved ones percent-encoded.
std::string LinkTo(const std::string& name) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string link;
  for (const char c : name) {
    // Where char is signed, a byte above 127 is negative, which isalnum does not accept and which
    // would give a wrong index into kHex. As unsigned, a space (0x20) becomes "%20".
    const unsigned char byte = static_cast<unsigned char>(c);
    if (std::isalnum(byte) || c == '-' || c == '.' || c == '_' || c == '~') {
      link += c;
    } else {
      link += '%';
      link += kHex[byte >> 4];
      link += kHex[byte & 15];
    }
  }
  return link;
}

// The CSV beside the page, filled in the page's snapshot; its rows are made on a thread of their own
// while the page's figures are read.
class CsvBeside {
 public:
  explicit CsvBeside(std::string path) : path_(std::move(path)) {}

  // Every task of `reader`, or the header alone when there is no history yet.
  void Fill(history::HistoryReader* reader) {
    // Binary mode keeps the line ends exactly as the rows give them.
    file_.open(path_, std::ios::binary | std::ios::trunc);
    if (!file_) {
      // errno is kept at once, before a later call can change it. The writer is then never made,
      // and Close returns this error.
      error_ = errno;
      return;
    }
    rows_.emplace(file_);
    if (reader) reader->ForEachTask([this](const history::TaskRecord& task) { rows_->Add(task); });
  }

  // Waits for the last rows; 0 when the file is whole (or was never begun), else why not.
  int Close() {
    if (rows_) {
      // The writer uses file_, so it must be finished before the file is closed. Closing flushes
      // what is left, so the stream is tested only afterwards. If errno is 0 by then, EIO stands
      // in, because 0 would mean success.
      rows_.reset();
      file_.close();
      if (!file_) error_ = errno != 0 ? errno : EIO;
    }
    return error_;
  }

 private:
  std::string path_;
  std::ofstream file_;
  // Declared after file_ and so destroyed before it, which keeps the stream alive for the writer
  // even when an exception skips Close.
  std::optional<CsvWriter> rows_;
  int error_ = 0;
};

void ReadPupils(history::HistoryReader& reader, history::Database& database,
                const std::string& score_folder, int64_t today, PageInput& input) {
  for (const std::string& pupil : reader.Pupils()) {
    PupilHistory pupil_history = QueryPupil(reader, database, pupil, today);
    // The score lies in a text file named after the pupil, outside the database, so the snapshot
    // does not cover it.
    pupil_history.score = ReadScoreOnFile(score_folder + pupil + ".txt");
    input.pupils.push_back(MakeFigures(pupil_history, today));
  }
}

}  // namespace

std::string CsvPathBeside(const std::string& page_path) {
  const std::string name = NameOf(page_path);
  const size_t dot = name.rfind('.');
  // "out/page.html" gives "out/page.csv", and "page" gives "page.csv". A dot at the very start is
  // part of the name, not an ending, so ".page" gives ".page.csv".
  const std::string stem = dot == std::string::npos || dot == 0 ? name : name.substr(0, dot);
  return FolderOf(page_path) + stem + ".csv";
}

PageInput CollectPage(const std::string& history_path, const std::string& score_folder, int64_t now_ms,
                      const std::function<void(history::HistoryReader*)>& in_snapshot) {
  PageInput input;
  input.made_at = now_ms;
  try {
    const std::unique_ptr<history::Database> database = history::OpenForReading(history_path);
    if (database) {
      history::HistoryReader reader(*database);
      // Called before the pupils are read, so that work started here can run alongside. The reader
      // lives only until the end of this block, and the callback must not keep the pointer.
      in_snapshot(&reader);
      ReadPupils(reader, *database, score_folder, history::LocalDay(now_ms), input);
      input.state = HistoryState::kRead;
    } else {
      in_snapshot(nullptr);
    }
  } catch (const history::HistoryUnavailable& error) {
    // The whole input is replaced, so pupils read before the error do not appear beside the
    // error's text; only the time is carried over.
    input = PageInput{Classify(history_path), error.what(), {}, {}, {}, input.made_at};
  } catch (const history::DatabaseError& error) {
    input = PageInput{error.MeansDamaged() ? HistoryState::kDamaged : HistoryState::kUnreadable,
                      error.what(),
                      {},
                      {},
                      {},
                      input.made_at};
  }
  // Runs after the errors too: the list of pupils is empty then, so both known names are added.
  for (const char* pupil : kKnownPupils) {
    const bool has_tasks =
        std::any_of(input.pupils.begin(), input.pupils.end(),
                    [pupil](const PupilFigures& figures) { return figures.pupil == pupil; });
    if (!has_tasks) input.pupils_without_tasks.push_back(pupil);
  }
  return input;
}

int WriteReport(const std::string& history_path, const std::string& page_path, std::ostream& err) {
  const std::string csv_path = CsvPathBeside(page_path);
  // Opened before anything is read, so a path that cannot be written ends the command at once,
  // before a CSV is begun.
  std::ofstream page(page_path, std::ios::binary | std::ios::trunc);
  if (!page) {
    err << kProgram << "cannot write the page " << page_path << ": " << std::strerror(errno) << "\n";
    return 1;
  }
  CsvBeside csv(csv_path);
  PageInput input = CollectPage(history_path, FolderOf(history_path), history::NowMs(),
                                [&csv](history::HistoryReader* reader) { csv.Fill(reader); });
  // Needed whether or not the history could be read, since an error may have come halfway through
  // the rows. It comes before the page is made, so the page links to a CSV only once that file is
  // complete.
  const int csv_error = csv.Close();
  // In the other states the page is still written, to tell what is wrong with the history; it gets
  // no link to the CSV, and a CSV error is not reported.
  if (input.state == HistoryState::kRead || input.state == HistoryState::kNone) {
    if (csv_error != 0) {
      err << kProgram << "cannot write the CSV " << csv_path << ": " << std::strerror(csv_error) << "\n";
      return 1;
    }
    input.csv_name = LinkTo(NameOf(csv_path));
  }
  page << ReportPage(input);
  // Much of the page may still be in the stream's buffer, so a full disk can show only at this
  // close; the stream is tested after it.
  page.close();
  if (!page) {
    err << kProgram << "cannot write the page " << page_path << ": " << std::strerror(errno) << "\n";
    return 1;
  }
  return 0;
}

int RunReport(const std::string& history_path, const std::string& file, std::ostream& out,
              std::ostream& err) {
  const std::string page_path = file.empty() ? kDefaultPageName : file;
  const int status = WriteReport(history_path, page_path, err);
  if (status != 0) return status;
  out << "The parents' page is in " << page_path << " (the tasks as CSV beside it).\n";
  // The browser is tried only for the default page name and only where a desktop is present.
  // Failing to open it gives a message but leaves the status at 0, since the page itself is
  // written.
  if (file.empty() && DesktopPresent() && !OpenInBrowser(page_path)) {
    err << kProgram << "could not open " << page_path << " in a browser; open it by hand.\n";
  }
  return 0;
}

}  // namespace report
