// The pictures shown at the start, resampled for the screen by two threads at once: each takes the
// next picture no one has taken yet, so the main thread joins in as soon as it has nothing else to do.
#pragma once

#include <atomic>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "toolkit/Picture.h"

class ScalingJobs {
 public:
  struct Job {
    std::string name;
    tk::Picture::ScaledSource source;
    tk::Size size;
  };

  explicit ScalingJobs(std::vector<Job> jobs) : jobs_(std::move(jobs)), results_(jobs_.size()) {}

  // Resamples pictures until none is left to take; runs on two threads at once. A failure leaves
  // the rest to the other thread and is thrown.
  void Work() {
    for (size_t i = next_++; i < jobs_.size(); i = next_++) results_[i] = jobs_[i].source(jobs_[i].size);
  }

  // The pictures by name, once every thread's Work has returned.
  std::map<std::string, tk::Bitmap> TakeResults() {
    std::map<std::string, tk::Bitmap> pictures;
    for (size_t i = 0; i < jobs_.size(); ++i) pictures.emplace(jobs_[i].name, std::move(results_[i]));
    return pictures;
  }

 private:
  const std::vector<Job> jobs_;
  std::vector<tk::Bitmap> results_;  // each slot written only by the thread that took its job
  std::atomic<size_t> next_{0};
};
