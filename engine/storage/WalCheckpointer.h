#pragma once
// WalCheckpointer: copies the store's write-ahead log back into the database
// file on a thread of its own. A checkpoint ends with fsync calls that can take
// tens of milliseconds on phone flash; on the main thread that would drop
// frames every few seconds while the player sells (50 saves a second). Commits
// on the main thread only append to the log, which is what keeps a returned
// change across a process kill; the checkpoint is SQLite's own crash-safe copy.
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

struct sqlite3;

namespace zv {

class WalCheckpointer {
 public:
  // Checkpoints `file` through a connection of its own with the given
  // synchronous setting ("NORMAL" or "FULL"). Null when it cannot open one.
  static std::unique_ptr<WalCheckpointer> Start(const std::string& file, const char* synchronous);
  // Finishes a checkpoint under way, then stops.
  ~WalCheckpointer();
  WalCheckpointer(const WalCheckpointer&) = delete;
  WalCheckpointer& operator=(const WalCheckpointer&) = delete;

  // Called after each commit with the number of frames in the log; wakes the
  // thread once the log has grown past kFramesPerCheckpoint. Cheap.
  void OnCommit(int walFrames);

  // The writer's own checkpoint when the thread fell behind: waits for the
  // thread's checkpoint under way, then copies every frame through `writer`
  // and restarts the log, holding the thread back meanwhile.
  void CheckpointNow(sqlite3* writer);

  static constexpr int kFramesPerCheckpoint = 100;  // about 400 KB of log
  // Past this the committing thread checkpoints itself (the thread fell behind).
  static constexpr int kFramesLimit = 400;

 private:
  explicit WalCheckpointer(sqlite3* db) : db_(db) {}
  void Run();

  sqlite3* db_;
  std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable idle_;
  bool due_ = false;
  bool stop_ = false;
  bool running_ = false;  // the thread is checkpointing
  std::thread thread_;
};

}  // namespace zv
