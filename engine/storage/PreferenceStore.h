#pragma once
// PreferenceStore: the key/value store that holds the saved game. Keys are
// strings; a value is a 32-bit integer or a text.
//
// On disk it is one SQLite database, "prefs.db" in the data directory, with one
// table prefs(key TEXT PRIMARY KEY, value) in WAL journal mode. Every set is its
// own committed transaction before it returns (or, inside a group, at its end), so a process killed at any moment
// leaves a readable store that holds every change that returned. Keys and values
// only ever travel as bound parameters of prepared statements, never as SQL text.
//
// Main thread only.
#include <memory>
#include <optional>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace zv {

class DataDirectoryLock;
class WalCheckpointer;

class PreferenceStore {
 public:
  // How much a returned change survives.
  enum class Durability {
    // A killed or crashed process loses nothing that returned; a power cut may
    // lose the last few changes (never the store itself). WAL, synchronous=NORMAL.
    ProcessKill,
    // Every returned change also survives a power cut: one fsync per change.
    // WAL, synchronous=FULL.
    PowerLoss,
  };

  struct OpenResult {
    std::unique_ptr<PreferenceStore> store;  // null when refused
    std::string error;                       // one line, for the player
  };

  // Opens "prefs.db" in `dataDir` (which must exist), creating it when missing.
  // Refuses a directory that another running copy of the game holds. A file
  // that is not a readable store is renamed "prefs.db.corrupt-<time>" (with its
  // journal files), a line is logged, and a fresh store starts.
  static OpenResult OpenDirectory(const std::string& dataDir, Durability durability = Durability::ProcessKill);
  // A store that lives in memory only (tests, and runs without a data directory).
  static std::unique_ptr<PreferenceStore> OpenInMemory();

  ~PreferenceStore();
  PreferenceStore(const PreferenceStore&) = delete;
  PreferenceStore& operator=(const PreferenceStore&) = delete;

  bool HasKey(std::string_view key);
  // The integer under `key`; none when absent or when the value is a text.
  std::optional<int> GetInt(std::string_view key);
  // The text under `key`; none when absent or when the value is an integer.
  std::optional<std::string> GetString(std::string_view key);
  // Store and commit; false (and a log line) when the store could not.
  bool SetInt(std::string_view key, int value);
  bool SetString(std::string_view key, std::string_view value);
  bool DeleteKey(std::string_view key);
  bool DeleteAll();

  // Changes made between BeginGroup and EndGroup commit together at EndGroup, or
  // none of them does (a process killed in between keeps the store as before).
  // Groups nest; only the outermost commits. Use PlayerPrefs::SaveTogether.
  void BeginGroup();
  bool EndGroup();

  // The database file, or ":memory:".
  const std::string& path() const { return path_; }
  bool inMemory() const { return path_ == ":memory:"; }

 private:
  enum Statement { kHas, kGet, kSet, kDelete, kDeleteAll, kStatementCount };

  PreferenceStore(sqlite3* db, std::string path);
  static std::unique_ptr<PreferenceStore> OpenFile(const std::string& file, Durability durability, std::string& error,
                                                   bool& unreadable);
  bool Prepare();
  sqlite3_stmt* Bind(Statement s, std::string_view key);
  bool Finish(sqlite3_stmt* stmt, int rc, std::string_view what, std::string_view key);

  sqlite3* db_;
  int groupDepth_ = 0;  // open BeginGroup calls
  std::string path_;
  sqlite3_stmt* statements_[kStatementCount] = {};
  std::unique_ptr<WalCheckpointer> checkpointer_;  // null in memory
  std::unique_ptr<DataDirectoryLock> lock_;
  bool failing_ = false;  // the last change failed: log again only after a success
};

}  // namespace zv
