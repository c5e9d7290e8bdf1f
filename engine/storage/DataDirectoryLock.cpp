#include "engine/storage/DataDirectoryLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace zv {
namespace {
// The process id the holder wrote into the lock file, or "" when unreadable.
std::string ReadHolder(int fd) {
  char buf[32] = {};
  const ssize_t n = pread(fd, buf, sizeof buf - 1, 0);
  if (n <= 0) return {};
  std::string text(buf, static_cast<size_t>(n));
  while (!text.empty() && (text.back() == '\n' || text.back() == ' ')) text.pop_back();
  return text.find_first_not_of("0123456789") == std::string::npos ? text : std::string();
}
}  // namespace

DataDirectoryLock::Result DataDirectoryLock::Acquire(const std::string& dataDir) {
  Result result;
  std::string path = dataDir + "/zorvalune.lock";
  // O_CLOEXEC: a program started by the game must not inherit the lock.
  const int fd = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  if (fd < 0) {
    result.error = "cannot open " + path + ": " + std::strerror(errno);
    return result;
  }
  if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
    const int err = errno;
    if (err == EWOULDBLOCK) {
      const std::string holder = ReadHolder(fd);
      result.error = "the data directory " + dataDir + " is in use by another running copy of the game" +
                     (holder.empty() ? std::string() : " (process " + holder + ")");
    } else {
      result.error = "cannot lock " + path + ": " + std::strerror(err);
    }
    close(fd);
    return result;
  }
  // Who holds it, for the message a second copy prints.
  const std::string pid = std::to_string(getpid()) + "\n";
  if (ftruncate(fd, 0) != 0 || pwrite(fd, pid.data(), pid.size(), 0) != static_cast<ssize_t>(pid.size())) {
    // The lock holds without the note; only the refusal message is poorer.
  }
  result.lock.reset(new DataDirectoryLock(fd, std::move(path)));
  return result;
}

DataDirectoryLock::~DataDirectoryLock() { close(fd_); }

}  // namespace zv
