// Access lists for test files, written as the kernel's attribute bytes (no tool of their own needed).
#pragma once

#include <sys/types.h>
#include <sys/xattr.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace storage_test {

inline void AppendLittleEndian(std::string& bytes, uint32_t value, int size) {
  for (int i = 0; i < size; ++i) bytes += static_cast<char>((value >> (8 * i)) & 0xff);
}

// A list giving the owner read and write, the owning group and others read, each of `users` the
// permissions paired with them (4 read, 2 write), under a mask of `mask`.
inline std::string AccessListBytes(const std::vector<std::pair<uid_t, int>>& users, int mask) {
  std::string bytes;
  AppendLittleEndian(bytes, 2, 4);
  const auto entry = [&bytes](uint16_t tag, uint16_t permissions, uint32_t id) {
    AppendLittleEndian(bytes, tag, 2);
    AppendLittleEndian(bytes, permissions, 2);
    AppendLittleEndian(bytes, id, 4);
  };
  constexpr uint32_t kNoId = 0xffffffff;
  entry(0x01, 6, kNoId);
  for (const auto& [user, permissions] : users) entry(0x02, static_cast<uint16_t>(permissions), user);
  entry(0x04, 4, kNoId);
  entry(0x10, static_cast<uint16_t>(mask), kNoId);
  entry(0x20, 4, kNoId);
  return bytes;
}

// Sets that list on the file at `path`; false when the file system keeps none.
inline bool SetAccessList(const std::string& path, const std::vector<std::pair<uid_t, int>>& users,
                          int mask = 6) {
  const std::string bytes = AccessListBytes(users, mask);
  return setxattr(path.c_str(), "system.posix_acl_access", bytes.data(), bytes.size(), 0) == 0;
}

}  // namespace storage_test
