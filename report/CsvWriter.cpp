// Batches of tasks go from the reading thread to the writing one through a short queue.
#include "report/CsvWriter.h"

#include <string>
#include <utility>

#include "report/HistoryCsv.h"

namespace report {
namespace {

// Tasks per batch, and batches waiting at most: a few megabytes in flight whatever the history's size.
constexpr size_t kBatchTasks = 2048;
constexpr size_t kQueuedBatches = 4;

}  // namespace

CsvWriter::CsvWriter(std::ostream& out) : out_(out) {
  WriteHistoryCsvHeader(out_);
  filling_.reserve(kBatchTasks);
  thread_ = std::thread([this] { WriteBatches(); });
}

CsvWriter::~CsvWriter() { Finish(); }

void CsvWriter::Add(history::TaskRecord task) {
  filling_.push_back(std::move(task));
  if (filling_.size() == kBatchTasks) HandOver();
}

void CsvWriter::Finish() {
  if (!thread_.joinable()) return;
  HandOver();
  {
    const std::lock_guard<std::mutex> lock(mutex_);
    finished_ = true;
  }
  changed_.notify_all();
  thread_.join();
}

// Waits while the queue is full, so that a slow disk holds the reading back rather than filling memory.
void CsvWriter::HandOver() {
  if (filling_.empty()) return;
  {
    std::unique_lock<std::mutex> lock(mutex_);
    changed_.wait(lock, [this] { return queued_.size() < kQueuedBatches; });
    queued_.push_back(std::move(filling_));
  }
  changed_.notify_all();
  filling_ = Batch();
  filling_.reserve(kBatchTasks);
}

void CsvWriter::WriteBatches() {
  std::string text;
  for (;;) {
    Batch batch;
    {
      std::unique_lock<std::mutex> lock(mutex_);
      changed_.wait(lock, [this] { return !queued_.empty() || finished_; });
      if (queued_.empty()) return;
      batch = std::move(queued_.front());
      queued_.pop_front();
    }
    changed_.notify_all();
    text.clear();
    for (const history::TaskRecord& task : batch) AppendCsvRows(task, text);
    out_.write(text.data(), static_cast<std::streamsize>(text.size()));
  }
}

}  // namespace report
