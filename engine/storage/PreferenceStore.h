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
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/storage/SavedDocument.h"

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
  // Refuses a directory that another running copy of the game holds, and a
  // store that cannot be written (a read-only file or folder): playing on would
  // lose every change. A file that is not a readable store is renamed
  // "prefs.db.corrupt-<time>" (with its journal files), every entry that still
  // reads is salvaged into a fresh store, and one line is logged.
  static OpenResult OpenDirectory(const std::string& dataDir, Durability durability = Durability::ProcessKill);
  // A store that lives in memory only (tests, and runs without a data directory).
  static std::unique_ptr<PreferenceStore> OpenInMemory();

  ~PreferenceStore();
  PreferenceStore(const PreferenceStore&) = delete;
  PreferenceStore& operator=(const PreferenceStore&) = delete;

  bool HasKey(std::string_view key);
  // The integer under `key`; none when absent or when the value is a text.
  std::optional<int> GetInt(std::string_view key);
  // The text under `key`; none when absent or when the value is a number. A
  // value stored as bytes (a BLOB, as another tool may write it) reads as text.
  std::optional<std::string> GetString(std::string_view key);
  // Any value under `key` in its text form (a number in decimal); none when absent.
  std::optional<std::string> GetAnyAsText(std::string_view key);
  // Every key, in ascending order.
  std::vector<std::string> Keys();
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

  // An entry as it is kept: an integer, or a text.
  struct Entry {
    std::string key;
    std::optional<int> integer;  // set: an integer entry
    std::string text;            // otherwise: a text entry
  };
  // Every entry, in key order.
  std::vector<Entry> Entries();
  // Replaces every entry with `entries` in one transaction: all of them, or
  // (false, and a log line) nothing changed.
  bool ReplaceAll(const std::vector<Entry>& entries);

  // --- a store that cannot save (a full disk) ------------------------------------
  // A change that could not be written is kept here and written again by
  // RetryUnsaved() and by every later change; the game goes on with its record
  // in memory and tells the player that saving has stopped.
  bool savingStopped() const { return !unsaved_.empty() || documentsFailed_; }
  // Writes the kept changes again; true when none is left.
  bool RetryUnsaved();
  // Called when a change finds the disk full, before it is tried once more:
  // the owner drops what is worth less than the saved game (analytics).
  void SetDiskFullHandler(std::function<void()> handler) { diskFullHandler_ = std::move(handler); }
  // --- documents written once a frame (SavedDocument) ------------------------------
  // Files a change of `doc`, kept under `key`; WriteChanged writes it.
  void MarkChanged(std::string_view key, SavedDocument& doc);
  // Writes every filed change, all in one commit (one per document while saving
  // fails, so that each is retried on its own); true when every one was written.
  bool WriteChanged();
  // True while a filed change waits for WriteChanged.
  bool hasChanged() const { return anyChanged_; }

  // The database file, or ":memory:".
  const std::string& path() const { return path_; }
  bool inMemory() const { return path_ == ":memory:"; }

 private:
  enum Statement { kHas, kGet, kSet, kDelete, kDeleteAll, kKeys, kStatementCount };

  friend class SavedDocument;
  struct FiledDocument {
    std::string key;
    SavedDocument* doc;
    bool changed;
  };

  PreferenceStore(sqlite3* db, std::string path);
  // Takes `doc` off the store, writing its filed change first when `write`.
  void ForgetDocument(SavedDocument& doc, bool write);
  // A read of `key` sees the latest change: a filed document under it is written first.
  void WriteChangedKey(std::string_view key);
  // A direct change of `key` (or of every key) replaces what a filed document would write.
  void DropChanged(std::string_view key);
  void DropAllChanged();
  bool WriteDocument(FiledDocument& d);
  static std::unique_ptr<PreferenceStore> OpenFile(const std::string& file, Durability durability, std::string& error,
                                                   bool& unreadable);
  bool Prepare();
  sqlite3_stmt* Bind(Statement s, std::string_view key);
  bool Finish(sqlite3_stmt* stmt, int rc, std::string_view what, std::string_view key);
  // Steps a change; on a full disk, empties the write-ahead log and tries once more.
  int StepChange(sqlite3_stmt* stmt);
  // Notes the outcome of a change of `key` for RetryUnsaved.
  void NoteUnsaved(std::string_view key, bool saved, const Entry* value);
  sqlite3* db_;
  int groupDepth_ = 0;  // open BeginGroup calls
  std::string path_;
  sqlite3_stmt* statements_[kStatementCount] = {};
  std::unique_ptr<WalCheckpointer> checkpointer_;  // null in memory
  std::unique_ptr<DataDirectoryLock> lock_;
  bool logTooLong_ = false;  // set by the commit hook: the log passed WalCheckpointer::kFramesLimit
  bool failing_ = false;     // saving has stopped and was told once: told again only after it works
  std::map<std::string, std::optional<Entry>, std::less<>> unsaved_;
  std::function<void()> diskFullHandler_;  // none: a delete that failed
  std::vector<FiledDocument> documents_;   // few: the game keeps two
  std::string documentText_;               // the text being written, its capacity reused
  bool anyChanged_ = false;
  bool documentsFailed_ = false;  // the last commit of the filed documents failed (they stay filed)
};

}  // namespace zv
