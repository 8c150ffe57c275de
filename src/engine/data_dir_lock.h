// One process at a time on a data directory: each copy of the game keeps the progress in memory
// and writes it back, so two at once would overwrite each other's coins. The owner holds an
// advisory write lock on a file in the directory for as long as it runs; the system drops it
// when the process ends, however it ends.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

namespace gh {

inline constexpr const char* kLockFileName = "gravelhorn.lock";

class DataDirLock {
 public:
  // Takes the directory for this process. Null with `error` naming the process that holds it,
  // or the reason the lock file could not be made. In a directory that cannot be written (where
  // nothing can be saved anyway) the lock is shared with other readers.
  static std::unique_ptr<DataDirLock> Acquire(const std::filesystem::path& dir, std::string* error);
  ~DataDirLock();
  DataDirLock(const DataDirLock&) = delete;
  DataDirLock& operator=(const DataDirLock&) = delete;

 private:
  explicit DataDirLock(int fd) : fd_(fd) {}
  int fd_;  // -1: nothing to lock (a read-only directory without a lock file)
};

}  // namespace gh
