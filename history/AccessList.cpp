// Reading the access list from its attribute, without a library of its own: the format is the
// kernel's and small.
#include "history/AccessList.h"

#include <sys/xattr.h>

#include <cerrno>
#include <cstdint>
#include <string>

namespace history {
namespace {

constexpr uint32_t kVersion = 2;
constexpr size_t kHeaderSize = 4;
constexpr size_t kEntrySize = 8;

constexpr uint16_t kUser = 0x02;
constexpr uint16_t kOwningGroup = 0x04;
constexpr uint16_t kGroup = 0x08;
constexpr uint16_t kMask = 0x10;
constexpr uint16_t kWrite = 0x02;
constexpr const char* kAttribute = "system.posix_acl_access";

// Reads no further than `at + size`, which the caller must keep inside `bytes`, with a size of 4
// at most. The cast to unsigned char matters: a byte of 0x80 or more could otherwise widen as a
// negative number and set all the higher bits.
uint32_t LittleEndian(std::string_view bytes, size_t at, size_t size) {
  uint32_t value = 0;
  for (size_t i = 0; i < size; ++i) {
    value |= static_cast<uint32_t>(static_cast<unsigned char>(bytes[at + i])) << (8 * i);
  }
  return value;
}

struct Entry {
  uint16_t tag;
  bool writes;
  uint32_t id;
};

// `get` is getxattr's call for one file: its size with no buffer, else its bytes into one.
template <typename Get>
std::optional<std::string> ReadAccessList(Get get) {
  for (;;) {
    const ssize_t size = get(nullptr, 0);
    if (size < 0) {
      // No list is an empty string, not a failure. ParseAccessList gives nullopt for empty bytes,
      // so a caller has to tell this case apart before parsing.
      if (errno == ENODATA || errno == ENOTSUP) return std::string();
      return std::nullopt;
    }
    std::string bytes(static_cast<size_t>(size), '\0');
    const ssize_t read = get(bytes.data(), bytes.size());
    if (read >= 0) {
      // The list may have shrunk between the two calls; zeros left at the end would be parsed as
      // entries.
      bytes.resize(static_cast<size_t>(read));
      return bytes;
    }
    if (errno != ERANGE) return std::nullopt;  // ERANGE: it grew meanwhile
  }
}

}  // namespace

std::optional<ListedWriters> ParseAccessList(std::string_view bytes) {
  // The length is tested first, so that the subtraction cannot wrap and the version is read inside
  // the bytes. A list of 44 bytes holds (44 - 4) / 8 = 5 entries; one of 4 bytes is valid and
  // names no writers.
  if (bytes.size() < kHeaderSize || (bytes.size() - kHeaderSize) % kEntrySize != 0 ||
      LittleEndian(bytes, 0, 4) != kVersion) {
    return std::nullopt;
  }
  // Entries are gathered before any is judged, because the mask may come after those it caps.
  std::vector<Entry> entries;
  bool mask_writes = true;  // a list without a mask caps nothing
  for (size_t at = kHeaderSize; at < bytes.size(); at += kEntrySize) {
    const Entry entry{static_cast<uint16_t>(LittleEndian(bytes, at, 2)),
                      (LittleEndian(bytes, at + 2, 2) & kWrite) != 0, LittleEndian(bytes, at + 4, 4)};
    if (entry.tag == kMask) mask_writes = entry.writes;
    entries.push_back(entry);
  }
  ListedWriters writers;
  for (const Entry& entry : entries) {
    // A mask without the write bit leaves the result empty, even when a user's own entry has that
    // bit. Entries with tags not tested below are passed over.
    if (!entry.writes || !mask_writes) continue;
    if (entry.tag == kOwningGroup) writers.owning_group = true;
    if (entry.tag == kUser) writers.users.push_back(static_cast<uid_t>(entry.id));
    if (entry.tag == kGroup) writers.groups.push_back(static_cast<gid_t>(entry.id));
  }
  return writers;
}

std::optional<std::string> AccessListBytes(int fd) {
  return ReadAccessList([fd](char* to, size_t size) { return fgetxattr(fd, kAttribute, to, size); });
}

std::optional<std::string> AccessListBytesAt(const std::string& path) {
  return ReadAccessList(
      [&path](char* to, size_t size) { return lgetxattr(path.c_str(), kAttribute, to, size); });
}

}  // namespace history
