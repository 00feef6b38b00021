// The form of the names of temporary files of a save.
#include "storage/TempFileName.h"

#include <algorithm>
#include <filesystem>

namespace storage {
namespace {

// The letters mkostemp puts in place of the X.
constexpr std::string_view kAlphabet = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
constexpr std::string_view::size_type kUniquePartLength = 6;

// The hidden prefix keeps the temporary file out of the pupil's sight.
std::string TempPrefixOf(const std::string& path) {
  std::string prefix = ".";
  prefix += std::filesystem::path(path).filename().string();
  prefix += ".tmp-";
  return prefix;
}

}  // namespace

std::string TempFileTemplate(const std::string& path) {
  return std::filesystem::path(path).replace_filename(TempPrefixOf(path) +
                                                      std::string(kUniquePartLength, 'X'));
}

bool IsTempFileNameFor(std::string_view entry, const std::string& path) {
  const std::string prefix = TempPrefixOf(path);
  if (entry.size() != prefix.size() + kUniquePartLength || !entry.starts_with(prefix)) {
    return false;
  }
  entry.remove_prefix(prefix.size());
  return std::all_of(entry.begin(), entry.end(),
                     [](char c) { return kAlphabet.find(c) != std::string_view::npos; });
}

}  // namespace storage
