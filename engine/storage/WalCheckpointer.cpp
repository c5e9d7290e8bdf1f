/*
 * Runs SQLite checkpoints on a background thread that sleeps until a commit reports a long enough
 * log. OnCommit sets due_, Run takes it and raises running_ while it copies, and CheckpointNow
 * waits for running_ to fall; mutex_ guards these flags and stop_.
 */
#include "engine/storage/WalCheckpointer.h"

#include <sqlite3.h>

#include <string>

namespace zv {

std::unique_ptr<WalCheckpointer> WalCheckpointer::Start(const std::string& file, const char* synchronous) {
  sqlite3* db = nullptr;
  if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr) != SQLITE_OK) {
    sqlite3_close(db);
    return nullptr;
  }
  const std::string sync = std::string("PRAGMA synchronous=") + synchronous;
  sqlite3_exec(db, sync.c_str(), nullptr, nullptr, nullptr);
  std::unique_ptr<WalCheckpointer> c(new WalCheckpointer(db));
  c->thread_ = std::thread([raw = c.get()] { raw->Run(); });
  return c;
}

WalCheckpointer::~WalCheckpointer() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    stop_ = true;
  }
  wake_.notify_one();
  thread_.join();
  // Closed only after the join, since Run may still be checkpointing through this connection.
  sqlite3_close(db_);
}

void WalCheckpointer::OnCommit(int walFrames) {
  if (walFrames < kFramesPerCheckpoint) return;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    if (due_) return;
    due_ = true;
  }
  wake_.notify_one();
}

void WalCheckpointer::CheckpointNow(sqlite3* writer) {
  std::unique_lock<std::mutex> lock(mutex_);
  idle_.wait(lock, [this] { return !running_; });
  // mutex_ stays held through this call, so Run can't start a checkpoint of its own meanwhile.
  sqlite3_wal_checkpoint_v2(writer, nullptr, SQLITE_CHECKPOINT_RESTART, nullptr, nullptr);
}

void WalCheckpointer::Run() {
  std::unique_lock<std::mutex> lock(mutex_);
  for (;;) {
    wake_.wait(lock, [this] { return due_ || stop_; });
    if (stop_) return;
    due_ = false;
    running_ = true;
    // Unlocked during the copy so that OnCommit doesn't hold up the committing thread until it
    // ends.
    lock.unlock();
    // PASSIVE: copies what it can without waiting for or blocking the writer;
    // the next commit then starts the log over from its beginning.
    sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
    lock.lock();
    running_ = false;
    idle_.notify_all();
  }
}

}  // namespace zv
