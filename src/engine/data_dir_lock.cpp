#include "engine/data_dir_lock.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>

namespace gh {

namespace {

// What the system calls the process, for the message ("gravelhorn_sim"); empty when unknown.
std::string ProcessName(pid_t pid) {
  std::ifstream in("/proc/" + std::to_string(pid) + "/comm");
  std::string name;
  std::getline(in, name);
  return name;
}

std::string Holder(int fd, short type) {
  struct flock probe {};
  probe.l_type = type;
  probe.l_whence = SEEK_SET;
  if (::fcntl(fd, F_GETLK, &probe) != 0 || probe.l_type == F_UNLCK) return "another process";
  const std::string name = ProcessName(probe.l_pid);
  return "process " + std::to_string(probe.l_pid) + (name.empty() ? "" : " (" + name + ")");
}

}  // namespace

std::unique_ptr<DataDirLock> DataDirLock::Acquire(const std::filesystem::path& dir,
                                                  std::string* error) {
  const std::filesystem::path path = dir / kLockFileName;
  short type = F_WRLCK;
  int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  if (fd < 0 && (errno == EROFS || errno == EACCES)) {
    // Nothing can be written here: share the directory with other readers, but not with a
    // writer, whose values this copy would show out of date.
    type = F_RDLCK;
    fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0 && errno == ENOENT) return std::unique_ptr<DataDirLock>(new DataDirLock(-1));
  }
  if (fd < 0) {
    if (error) *error = path.string() + ": cannot make the lock file: " + std::strerror(errno);
    return nullptr;
  }
  struct flock lock {};
  lock.l_type = type;
  lock.l_whence = SEEK_SET;  // l_start 0, l_len 0: the whole file
  if (::fcntl(fd, F_SETLK, &lock) != 0) {
    const int reason = errno;
    std::string message = dir.string() + ": ";
    if (reason == EAGAIN || reason == EACCES)
      message += "in use by " + Holder(fd, type) + "; one copy of the game at a time";
    else
      message += std::string("cannot lock: ") + std::strerror(reason);
    ::close(fd);
    if (error) *error = message;
    return nullptr;
  }
  if (type == F_WRLCK) {
    // For a person looking: who holds it. The lock, not this text, is what counts.
    const std::string pid = std::to_string(::getpid()) + "\n";
    if (::ftruncate(fd, 0) == 0) {
      const ssize_t written = ::write(fd, pid.data(), pid.size());
      (void)written;
    }
  }
  return std::unique_ptr<DataDirLock>(new DataDirLock(fd));
}

DataDirLock::~DataDirLock() {
  if (fd_ >= 0) ::close(fd_);
}

}  // namespace gh
