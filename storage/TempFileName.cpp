// Making and recognising the temporary names, the long ones shortened at a whole character.
#include "storage/TempFileName.h"

#include <climits>
#include <filesystem>

namespace storage {
namespace {

constexpr std::string_view kHiddenMark = ".";
constexpr std::string_view kTempMark = ".tmp-";
// The letters mkostemp puts in place of the X of its template.
constexpr std::string_view kTempNameLetters =
    "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
constexpr size_t kUniqueLength = 6;
// What the temporary name adds to the file's name.
constexpr size_t kAddedLength = kHiddenMark.size() + kTempMark.size() + kUniqueLength;

bool IsContinuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// The file's name as the temporary name carries it: whole when it fits, otherwise cut before the
// character that would pass a folder entry's length, so that a UTF-8 name stays UTF-8.
std::string_view CarriedName(std::string_view name) {
  constexpr size_t kLongest = NAME_MAX - kAddedLength;
  if (name.size() <= kLongest) return name;
  size_t length = kLongest;
  while (length > 0 && IsContinuationByte(name[length])) --length;
  return name.substr(0, length);
}

std::string PrefixFor(const std::string& path) {
  const std::string name = std::filesystem::path(path).filename().string();
  return std::string(kHiddenMark) + std::string(CarriedName(name)) + std::string(kTempMark);
}

bool IsUniquePart(std::string_view part) {
  return part.size() == kUniqueLength &&
         part.find_first_not_of(kTempNameLetters) == std::string_view::npos;
}

}  // namespace

std::string TempFileTemplate(const std::string& path) {
  return std::filesystem::path(path).replace_filename(PrefixFor(path) + std::string(kUniqueLength, 'X'));
}

bool IsTempFileNameFor(std::string_view entry, const std::string& path) {
  const std::string prefix = PrefixFor(path);
  return entry.starts_with(prefix) && IsUniquePart(entry.substr(prefix.size()));
}

}  // namespace storage
