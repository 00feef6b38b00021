// Batches of tasks go from the reading thread to the writing one through a short queue.
#include "report/table/CsvWriter.h"

#include <string>
#include <utility>

#include "report/table/CsvRows.h"

namespace report {
namespace {

// Tasks per batch, and batches waiting at most: a few megabytes in flight whatever the history's size.
constexpr size_t kBatchTasks = 2048;
constexpr size_t kQueuedBatches = 4;

}  // namespace

CsvWriter::CsvWriter(std::ostream& out) : out_(out) {
  WriteHistoryCsvHeader(out_);
  thread_ = std::thread([this] { WriteBatches(); });
}

CsvWriter::~CsvWriter() { Finish(); }

void CsvWriter::Add(const history::TaskRecord& task) {
  std::vector<history::TaskRecord>& tasks = filling_.tasks;
  if (filling_.count < tasks.size()) {
    tasks[filling_.count] = task;  // into the storage of a task already written
  } else {
    tasks.push_back(task);
  }
  if (++filling_.count == kBatchTasks) HandOver();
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
  if (filling_.count == 0) return;
  {
    std::unique_lock<std::mutex> lock(mutex_);
    changed_.wait(lock, [this] { return queued_.size() < kQueuedBatches; });
    queued_.push_back(std::move(filling_));
    filling_ = Batch();
    if (!written_.empty()) {
      filling_ = std::move(written_.back());
      written_.pop_back();
    }
  }
  changed_.notify_all();
  filling_.count = 0;
}

void CsvWriter::WriteBatches() {
  HistoryCsvRows rows;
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
    Write(batch, rows, text);
    const std::lock_guard<std::mutex> lock(mutex_);
    written_.push_back(std::move(batch));
  }
}

void CsvWriter::Write(const Batch& batch, HistoryCsvRows& rows, std::string& text) {
  text.clear();
  for (size_t i = 0; i < batch.count; ++i) rows.Append(batch.tasks[i], text);
  out_.write(text.data(), static_cast<std::streamsize>(text.size()));
}

}  // namespace report
