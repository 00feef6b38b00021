// The CSV's rows made and written on a thread of their own while the history is read on the caller's.
#pragma once

#include <condition_variable>
#include <deque>
#include <mutex>
#include <ostream>
#include <thread>
#include <vector>

#include "history/TaskRecord.h"
#include "report/table/CsvRows.h"

namespace report {

// Ten years of history are a few hundred thousand tasks: reading them from SQLite and making their
// text take about as long each, so the two run side by side. The caller keeps the only connection to
// the history; this thread sees only copies of the tasks, handed over in batches. A written batch comes
// back to be filled again, so that its tasks' storage serves the whole history.
class CsvWriter {
 public:
  // Writes the header row and starts the thread; `out` must outlive the writer.
  explicit CsvWriter(std::ostream& out);
  // Waits for the thread (see Finish).
  ~CsvWriter();
  CsvWriter(const CsvWriter&) = delete;
  CsvWriter& operator=(const CsvWriter&) = delete;

  // The task's rows follow those of the tasks added before it.
  void Add(const history::TaskRecord& task);
  // Hands over what is left and waits until every row is written; the stream's state tells whether
  // they were.
  void Finish();

 private:
  // The first `count` tasks are this batch's; those after them are storage kept for the next filling.
  struct Batch {
    std::vector<history::TaskRecord> tasks;
    size_t count = 0;
  };

  void HandOver();
  void WriteBatches();
  void Write(const Batch& batch, HistoryCsvRows& rows, std::string& text);

  std::ostream& out_;
  Batch filling_;
  std::mutex mutex_;
  std::condition_variable changed_;
  std::deque<Batch> queued_;    // guarded by mutex_
  std::vector<Batch> written_;  // guarded by mutex_
  bool finished_ = false;       // guarded by mutex_
  std::thread thread_;
};

}  // namespace report
