#pragma once
// DataDirectoryLock: one running copy of the game per data directory. Two copies
// writing one save is how saves get mixed up, so the second is refused.
//
// The lock is an advisory flock on "<dir>/zorvalune.lock". The system drops it
// when its holder ends in any way (a crash or SIGKILL included), so a stale
// lock file never keeps a player out. The file itself is left in place.
#include <memory>
#include <string>

namespace zv {

class DataDirectoryLock {
 public:
  struct Result {
    std::unique_ptr<DataDirectoryLock> lock;  // null when refused
    std::string error;                        // one line, for the player
  };

  // Takes the lock of `dataDir` (which must exist), or says why not.
  static Result Acquire(const std::string& dataDir);
  ~DataDirectoryLock();
  DataDirectoryLock(const DataDirectoryLock&) = delete;
  DataDirectoryLock& operator=(const DataDirectoryLock&) = delete;

  const std::string& path() const { return path_; }

 private:
  DataDirectoryLock(int fd, std::string path) : fd_(fd), path_(std::move(path)) {}
  int fd_;
  std::string path_;
};

}  // namespace zv
