#include "engine/storage/PreferenceStore.h"

#include <sqlite3.h>

#include <cstdio>
#include <ctime>
#include <filesystem>
#include <limits>
#include <set>

#include "engine/core/Debug.h"
#include "engine/core/FrameProfiler.h"
#include "engine/core/WallClock.h"
#include "engine/storage/DataDirectoryLock.h"
#include "engine/storage/WalCheckpointer.h"

namespace zv {
namespace {
namespace fs = std::filesystem;

// Fixed statements only: keys and values are bound as parameters.
constexpr const char* kStatementSql[] = {
    "SELECT 1 FROM prefs WHERE key = ?1",
    "SELECT value FROM prefs WHERE key = ?1",
    "INSERT INTO prefs(key, value) VALUES(?1, ?2) ON CONFLICT(key) DO UPDATE SET value = excluded.value",
    "DELETE FROM prefs WHERE key = ?1",
    "DELETE FROM prefs",
    "SELECT key, value FROM prefs ORDER BY key",
};

// The write-ahead log is emptied back into the store once it holds this many
// frames (of 4 KB), and its file is cut back to kLogBytesKept after that, so the
// log never takes more than a few hundred kilobytes of a nearly full disk.
constexpr sqlite3_int64 kLogBytesKept = sqlite3_int64{256} * 1024;

// The result codes that mean "this file is not a store we can read".
bool IsUnreadable(int rc) {
  const int primary = rc & 0xff;
  return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

// Steps a change, which commits it; the frame profiler learns how long it took.
int Commit(sqlite3_stmt* stmt) {
  if (!FrameProfiler::Running()) return sqlite3_step(stmt);
  const auto start = FrameProfiler::Clock::now();
  const int rc = sqlite3_step(stmt);
  FrameProfiler::NoteSave(FrameProfiler::Clock::now() - start);
  return rc;
}

// Runs one fixed statement; returns the SQLite result code.
int Exec(sqlite3* db, const char* sql) { return sqlite3_exec(db, sql, nullptr, nullptr, nullptr); }

// The first column of the first row of a fixed statement, or "" with the code in rc.
std::string QueryText(sqlite3* db, const char* sql, int& rc) {
  sqlite3_stmt* stmt = nullptr;
  rc = sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr);
  std::string text;
  if (rc == SQLITE_OK) {
    rc = sqlite3_step(stmt);
    if (rc == SQLITE_ROW) {
      if (const unsigned char* t = sqlite3_column_text(stmt, 0)) text = reinterpret_cast<const char*>(t);
      rc = SQLITE_OK;
    }
  }
  sqlite3_finalize(stmt);
  return text;
}

// Renames `file` (and its -wal and -shm companions) to "<file>.corrupt-<local time>",
// never overwriting an earlier one. Returns the new name, or "" on failure.
std::string MoveAside(const std::string& file) {
  const auto now = static_cast<std::time_t>(WallClock::UnixSeconds());
  std::tm tm{};
  localtime_r(&now, &tm);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &tm);
  std::string aside = file + ".corrupt-" + stamp;
  std::error_code ec;
  for (int n = 2; fs::exists(aside, ec) && n < 1000; ++n) aside = file + ".corrupt-" + stamp + "-" + std::to_string(n);
  fs::rename(file, aside, ec);
  if (ec) return {};
  for (const char* companion : {"-wal", "-shm"}) {
    if (fs::exists(file + companion, ec)) fs::rename(file + companion, aside + companion, ec);
  }
  return aside;
}

// An entry from the current row of `stmt` (column 0 the key, `col` the value).
PreferenceStore::Entry EntryFrom(sqlite3_stmt* stmt, std::string key, int col) {
  PreferenceStore::Entry e;
  e.key = std::move(key);
  const int type = sqlite3_column_type(stmt, col);
  if (type == SQLITE_INTEGER) {
    const sqlite3_int64 v = sqlite3_column_int64(stmt, col);
    if (v >= std::numeric_limits<int>::min() && v <= std::numeric_limits<int>::max()) {
      e.integer = static_cast<int>(v);
      return e;
    }
  }
  // Bytes and reals are kept in their text form.
  if (const unsigned char* t = sqlite3_column_text(stmt, col))
    e.text.assign(reinterpret_cast<const char*>(t), static_cast<size_t>(sqlite3_column_bytes(stmt, col)));
  return e;
}

// Reads every entry that still reads from a damaged store. Damage hides rows
// from a walk of the table past the damaged page, so the keys come from three
// walks (the table both ways and the key index), and each value is then looked
// up on its own: a damaged page loses only the entries that live on it.
std::vector<PreferenceStore::Entry> Salvage(const std::string& file, size_t& keysSeen) {
  std::vector<PreferenceStore::Entry> saved;
  keysSeen = 0;
  sqlite3* db = nullptr;
  if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX, nullptr) != SQLITE_OK) {
    sqlite3_close(db);
    return saved;
  }
  std::set<std::string> keys;
  for (const char* sql : {"SELECT key FROM prefs NOT INDEXED", "SELECT key FROM prefs NOT INDEXED ORDER BY rowid DESC",
                          "SELECT key FROM prefs ORDER BY key"}) {
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr) == SQLITE_OK)
      while (sqlite3_step(stmt) == SQLITE_ROW)
        if (const unsigned char* k = sqlite3_column_text(stmt, 0))
          keys.emplace(reinterpret_cast<const char*>(k), static_cast<size_t>(sqlite3_column_bytes(stmt, 0)));
    sqlite3_finalize(stmt);
  }
  keysSeen = keys.size();
  for (const std::string& key : keys) {
    for (const char* sql :
         {"SELECT value FROM prefs WHERE key = ?1", "SELECT value FROM prefs NOT INDEXED WHERE key = ?1"}) {
      sqlite3_stmt* stmt = nullptr;
      bool found = false;
      if (sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr) == SQLITE_OK) {
        sqlite3_bind_text(stmt, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
        if (sqlite3_step(stmt) == SQLITE_ROW) {
          saved.push_back(EntryFrom(stmt, key, 0));
          found = true;
        }
      }
      sqlite3_finalize(stmt);
      if (found) break;
    }
  }
  sqlite3_close(db);
  return saved;
}

// The first line of a check's text (an integrity check lists one line per fault).
std::string FirstLine(const std::string& text) { return text.substr(0, text.find('\n')); }
}  // namespace

PreferenceStore::PreferenceStore(sqlite3* db, std::string path) : db_(db), path_(std::move(path)) {}

PreferenceStore::~PreferenceStore() {
  WriteChanged();
  for (FiledDocument& d : documents_) d.doc->store_ = nullptr;
  checkpointer_.reset();  // before the connection: closing it checkpoints the rest itself
  for (sqlite3_stmt* s : statements_) sqlite3_finalize(s);
  sqlite3_close(db_);
}

bool PreferenceStore::Prepare() {
  for (int i = 0; i < kStatementCount; ++i)
    if (sqlite3_prepare_v3(db_, kStatementSql[i], -1, SQLITE_PREPARE_PERSISTENT, &statements_[i], nullptr) != SQLITE_OK)
      return false;
  return true;
}

std::unique_ptr<PreferenceStore> PreferenceStore::OpenInMemory() {
  sqlite3* db = nullptr;
  if (sqlite3_open_v2(":memory:", &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr) !=
      SQLITE_OK) {
    sqlite3_close(db);
    return nullptr;
  }
  std::unique_ptr<PreferenceStore> store(new PreferenceStore(db, ":memory:"));
  if (Exec(db, "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, value)") != SQLITE_OK || !store->Prepare())
    return nullptr;
  return store;
}

std::unique_ptr<PreferenceStore> PreferenceStore::OpenFile(const std::string& file, Durability durability,
                                                           std::string& error, bool& unreadable) {
  unreadable = false;
  sqlite3* db = nullptr;
  int rc =
      sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
  std::unique_ptr<PreferenceStore> store(new PreferenceStore(db, file));  // closes db on every return below
  auto fail = [&](int code) -> std::unique_ptr<PreferenceStore> {
    error = db ? sqlite3_errmsg(db) : sqlite3_errstr(code);
    unreadable = IsUnreadable(code);
    return nullptr;
  };
  if (rc != SQLITE_OK) return fail(rc);
  sqlite3_busy_timeout(db, 200);  // only an outside reader could hold it briefly
  // SQLite opens a file it may not write (read-only, immutable, a read-only
  // folder) for reading without a word; every change would then be lost.
  if (sqlite3_db_readonly(db, "main") == 1) {
    error = "it cannot be written (a read-only file or folder)";
    return nullptr;
  }
  // Read before anything is written, so that a file moved aside is left as it was.
  // The first read checks the file header; then every page is checked once
  // (damage inside the pages shows only when they are read; the store is small).
  const std::string check = QueryText(db, "PRAGMA quick_check", rc);
  if (rc != SQLITE_OK) return fail(rc);
  if (check != "ok") {
    error = "integrity check: " + FirstLine(check);
    unreadable = true;
    return nullptr;
  }
  rc = Exec(db, "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, value)");
  if (rc != SQLITE_OK) return fail(rc);
  // A prefs table of another shape (no value column) is not our store either.
  if (!store->Prepare()) {
    error = sqlite3_errmsg(db);
    unreadable = true;
    return nullptr;
  }
  const std::string mode = QueryText(db, "PRAGMA journal_mode=WAL", rc);
  if (rc != SQLITE_OK) return fail(rc);
  if (mode != "wal") {
    error = "the journal cannot be switched to WAL (it is \"" + mode + "\")";
    return nullptr;
  }
  const char* synchronous = durability == Durability::PowerLoss ? "FULL" : "NORMAL";
  rc = Exec(db, (std::string("PRAGMA synchronous=") + synchronous).c_str());
  if (rc != SQLITE_OK) return fail(rc);
  Exec(db, ("PRAGMA journal_size_limit=" + std::to_string(kLogBytesKept)).c_str());
  // Checkpoints run on a thread of their own; without one (it could not open
  // a second connection) the commits checkpoint now and then as usual.
  store->checkpointer_ = WalCheckpointer::Start(file, synchronous);
  if (store->checkpointer_) {
    Exec(db, "PRAGMA wal_autocheckpoint=0");
    sqlite3_wal_hook(
        db,
        [](void* p, sqlite3*, const char*, int frames) {
          auto* self = static_cast<PreferenceStore*>(p);
          self->checkpointer_->OnCommit(frames);
          // The thread fell far behind (a slow disk, a run without frame pacing):
          // the log must not grow without bound; the change empties it itself
          // once its statement is done (a checkpoint cannot wait in here).
          if (frames >= WalCheckpointer::kFramesLimit) self->logTooLong_ = true;
          return SQLITE_OK;
        },
        store.get());
  }
  return store;
}

PreferenceStore::OpenResult PreferenceStore::OpenDirectory(const std::string& dataDir, Durability durability) {
  OpenResult result;
  DataDirectoryLock::Result locked = DataDirectoryLock::Acquire(dataDir);
  if (!locked.lock) {
    result.error = std::move(locked.error);
    return result;
  }
  const std::string file = dataDir + "/prefs.db";
  std::string error;
  bool unreadable = false;
  result.store = OpenFile(file, durability, error, unreadable);
  if (!result.store && unreadable) {
    const std::string error0 = error;
    const std::string aside = MoveAside(file);
    if (aside.empty()) {
      result.error = "the saved game " + file + " is damaged (" + error + ") and cannot be moved aside";
      return result;
    }
    size_t keysSeen = 0;
    const std::vector<Entry> salvaged = Salvage(aside, keysSeen);
    result.store = OpenFile(file, durability, error, unreadable);
    if (result.store && !salvaged.empty() && !result.store->ReplaceAll(salvaged)) {
      result.store.reset();
      error = "the entries salvaged from the damaged store could not be written";
    }
    if (result.store)
      Debug::LogWarning("PreferenceStore: ", file, " was damaged (", error0, "); moved it to ", aside, " and salvaged ",
                        salvaged.size(), " of ", keysSeen, " entries into a fresh store");
  }
  if (!result.store) {
    result.error = "cannot open the saved game " + file + ": " + error;
    return result;
  }
  result.store->lock_ = std::move(locked.lock);
  return result;
}

sqlite3_stmt* PreferenceStore::Bind(Statement s, std::string_view key) {
  sqlite3_stmt* stmt = statements_[s];
  sqlite3_reset(stmt);
  // SQLITE_STATIC: `key` outlives the step; bindings are cleared before returning.
  sqlite3_bind_text(stmt, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
  return stmt;
}

bool PreferenceStore::Finish(sqlite3_stmt* stmt, int rc, std::string_view what, std::string_view key) {
  sqlite3_clear_bindings(stmt);
  sqlite3_reset(stmt);
  if (rc == SQLITE_DONE) return true;
  // A full disk fails every save: one line when it starts, not fifty a second.
  if (!failing_)
    Debug::LogError("PreferenceStore: could not ", what, " \"", key, "\" in ", path_, ": ", sqlite3_errstr(rc),
                    "; saving has stopped, and the game keeps trying");
  failing_ = true;
  return false;
}

int PreferenceStore::StepChange(sqlite3_stmt* stmt) {
  int rc = Commit(stmt);
  if (logTooLong_ && checkpointer_) {
    logTooLong_ = false;
    sqlite3_reset(stmt);
    checkpointer_->CheckpointNow(db_);
  }
  if ((rc & 0xff) != SQLITE_FULL || inMemory()) return rc;
  // A full disk: make room first (the owner may drop less precious data), then
  // copy the log back into the store and cut it to nothing, and try once more.
  if (diskFullHandler_) diskFullHandler_();
  sqlite3_reset(stmt);
  sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
  return Commit(stmt);
}

void PreferenceStore::NoteUnsaved(std::string_view key, bool saved, const Entry* value) {
  auto it = unsaved_.find(key);
  if (saved) {
    if (it != unsaved_.end()) unsaved_.erase(it);
    if (unsaved_.empty() && failing_) Debug::LogWarning("PreferenceStore: saving works again in ", path_);
    failing_ = !unsaved_.empty();
    return;
  }
  std::optional<Entry> kept;
  if (value) kept = *value;
  if (it != unsaved_.end())
    it->second = std::move(kept);
  else
    unsaved_.emplace(std::string(key), std::move(kept));
}

bool PreferenceStore::RetryUnsaved() {
  // A copy: each retry notes its own outcome in unsaved_.
  const std::map<std::string, std::optional<Entry>, std::less<>> retry = unsaved_;
  for (const auto& [key, value] : retry) {
    if (!value)
      DeleteKey(key);
    else if (value->integer)
      SetInt(key, *value->integer);
    else
      SetString(key, value->text);
  }
  return unsaved_.empty();
}

bool PreferenceStore::HasKey(std::string_view key) {
  WriteChangedKey(key);
  sqlite3_stmt* stmt = Bind(kHas, key);
  const bool found = sqlite3_step(stmt) == SQLITE_ROW;
  sqlite3_clear_bindings(stmt);
  sqlite3_reset(stmt);
  return found;
}

std::optional<int> PreferenceStore::GetInt(std::string_view key) {
  WriteChangedKey(key);
  sqlite3_stmt* stmt = Bind(kGet, key);
  std::optional<int> value;
  if (sqlite3_step(stmt) == SQLITE_ROW && sqlite3_column_type(stmt, 0) == SQLITE_INTEGER) {
    const sqlite3_int64 v = sqlite3_column_int64(stmt, 0);
    if (v >= std::numeric_limits<int>::min() && v <= std::numeric_limits<int>::max()) value = static_cast<int>(v);
  }
  sqlite3_clear_bindings(stmt);
  sqlite3_reset(stmt);
  return value;
}

std::optional<std::string> PreferenceStore::GetString(std::string_view key) {
  WriteChangedKey(key);
  sqlite3_stmt* stmt = Bind(kGet, key);
  std::optional<std::string> value;
  if (sqlite3_step(stmt) == SQLITE_ROW) {
    const int type = sqlite3_column_type(stmt, 0);
    if (type == SQLITE_TEXT || type == SQLITE_BLOB) value = EntryFrom(stmt, {}, 0).text;
  }
  sqlite3_clear_bindings(stmt);
  sqlite3_reset(stmt);
  return value;
}

std::optional<std::string> PreferenceStore::GetAnyAsText(std::string_view key) {
  WriteChangedKey(key);
  sqlite3_stmt* stmt = Bind(kGet, key);
  std::optional<std::string> value;
  if (sqlite3_step(stmt) == SQLITE_ROW) {
    const unsigned char* t = sqlite3_column_text(stmt, 0);
    value.emplace(t ? reinterpret_cast<const char*>(t) : "", static_cast<size_t>(sqlite3_column_bytes(stmt, 0)));
  }
  sqlite3_clear_bindings(stmt);
  sqlite3_reset(stmt);
  return value;
}

std::vector<PreferenceStore::Entry> PreferenceStore::Entries() {
  WriteChanged();
  sqlite3_stmt* stmt = statements_[kKeys];
  sqlite3_reset(stmt);
  std::vector<Entry> entries;
  while (sqlite3_step(stmt) == SQLITE_ROW) {
    const unsigned char* k = sqlite3_column_text(stmt, 0);
    entries.push_back(EntryFrom(
        stmt,
        std::string(k ? reinterpret_cast<const char*>(k) : "", static_cast<size_t>(sqlite3_column_bytes(stmt, 0))), 1));
  }
  sqlite3_reset(stmt);
  return entries;
}

std::vector<std::string> PreferenceStore::Keys() {
  std::vector<std::string> keys;
  for (Entry& e : Entries()) keys.push_back(std::move(e.key));
  return keys;
}

bool PreferenceStore::ReplaceAll(const std::vector<Entry>& entries) {
  DropAllChanged();
  if (Exec(db_, "BEGIN IMMEDIATE") != SQLITE_OK) {
    Debug::LogError("PreferenceStore: could not start replacing the entries of ", path_, ": ", sqlite3_errmsg(db_));
    return false;
  }
  int rc = Exec(db_, "DELETE FROM prefs");
  sqlite3_stmt* stmt = statements_[kSet];
  for (size_t i = 0; rc == SQLITE_OK && i < entries.size(); ++i) {
    const Entry& e = entries[i];
    sqlite3_reset(stmt);
    sqlite3_bind_text(stmt, 1, e.key.data(), static_cast<int>(e.key.size()), SQLITE_STATIC);
    if (e.integer)
      sqlite3_bind_int(stmt, 2, *e.integer);
    else
      sqlite3_bind_text(stmt, 2, e.text.data(), static_cast<int>(e.text.size()), SQLITE_STATIC);
    rc = sqlite3_step(stmt);
    if (rc == SQLITE_DONE) rc = SQLITE_OK;
  }
  sqlite3_clear_bindings(stmt);
  sqlite3_reset(stmt);
  if (rc == SQLITE_OK) rc = Exec(db_, "COMMIT");
  if (rc != SQLITE_OK) {
    Debug::LogError("PreferenceStore: could not replace the entries of ", path_, ": ", sqlite3_errstr(rc),
                    "; nothing changed");
    Exec(db_, "ROLLBACK");
    return false;
  }
  unsaved_.clear();
  failing_ = false;
  return true;
}

bool PreferenceStore::SetInt(std::string_view key, int value) {
  DropChanged(key);
  sqlite3_stmt* stmt = Bind(kSet, key);
  sqlite3_bind_int(stmt, 2, value);
  const bool saved = Finish(stmt, StepChange(stmt), "save", key);
  if (saved) {
    NoteUnsaved(key, true, nullptr);
  } else {
    const Entry e{std::string(key), value, {}};
    NoteUnsaved(key, false, &e);
  }
  return saved;
}

bool PreferenceStore::SetString(std::string_view key, std::string_view value) {
  DropChanged(key);
  sqlite3_stmt* stmt = Bind(kSet, key);
  sqlite3_bind_text(stmt, 2, value.data(), static_cast<int>(value.size()), SQLITE_STATIC);
  const bool saved = Finish(stmt, StepChange(stmt), "save", key);
  if (saved) {
    NoteUnsaved(key, true, nullptr);
  } else {
    const Entry e{std::string(key), std::nullopt, std::string(value)};
    NoteUnsaved(key, false, &e);
  }
  return saved;
}

bool PreferenceStore::DeleteKey(std::string_view key) {
  DropChanged(key);
  sqlite3_stmt* stmt = Bind(kDelete, key);
  const bool saved = Finish(stmt, StepChange(stmt), "delete", key);
  NoteUnsaved(key, saved, nullptr);
  return saved;
}

bool PreferenceStore::DeleteAll() {
  DropAllChanged();
  sqlite3_stmt* stmt = statements_[kDeleteAll];
  sqlite3_reset(stmt);
  const bool saved = Finish(stmt, StepChange(stmt), "delete", "every entry");
  if (saved) {
    unsaved_.clear();
    failing_ = false;
  }
  return saved;
}

void PreferenceStore::BeginGroup() {
  if (groupDepth_++ > 0) return;
  const int rc = Exec(db_, "BEGIN IMMEDIATE");
  if (rc != SQLITE_OK)
    Debug::LogError("PreferenceStore: could not begin a grouped change in ", path_, ": ", sqlite3_errstr(rc));
}

bool PreferenceStore::EndGroup() {
  if (groupDepth_ == 0) return false;
  if (--groupDepth_ > 0) return true;
  if (sqlite3_get_autocommit(db_)) return false;  // the group never began
  // Documents changed inside the group belong to it: a stop keeps them with the rest or not at all.
  ++groupDepth_;
  WriteChanged();
  --groupDepth_;
  const int rc = Exec(db_, "COMMIT");
  if (rc == SQLITE_OK) return true;
  Debug::LogError("PreferenceStore: could not commit a grouped change in ", path_, ": ", sqlite3_errstr(rc));
  Exec(db_, "ROLLBACK");
  return false;
}

// --- documents written once a frame ----------------------------------------------------

void PreferenceStore::MarkChanged(std::string_view key, SavedDocument& doc) {
  if (doc.store_ && doc.store_ != this) doc.store_->ForgetDocument(doc, true);
  doc.store_ = this;
  anyChanged_ = true;
  for (FiledDocument& d : documents_)
    if (d.doc == &doc) {
      if (d.key != key) d.key.assign(key);
      d.changed = true;
      return;
    }
  documents_.push_back({std::string(key), &doc, true});
}

bool PreferenceStore::WriteDocument(FiledDocument& d) {
  d.changed = false;
  d.doc->WriteDocument(documentText_);
  // The direct set below must not drop the document's own change: it is that change.
  sqlite3_stmt* stmt = Bind(kSet, d.key);
  sqlite3_bind_text(stmt, 2, documentText_.data(), static_cast<int>(documentText_.size()), SQLITE_STATIC);
  const bool saved = Finish(stmt, StepChange(stmt), "save", d.key);
  if (saved) {
    NoteUnsaved(d.key, true, nullptr);
  } else {
    const Entry e{d.key, std::nullopt, documentText_};
    NoteUnsaved(d.key, false, &e);
  }
  return saved;
}

bool PreferenceStore::WriteChanged() {
  if (!anyChanged_) return true;
  anyChanged_ = false;
  size_t changed = 0;
  for (const FiledDocument& d : documents_) changed += d.changed ? 1 : 0;
  // Several documents go in one commit; while saving fails each goes on its own,
  // so that the store's retry keeps what each could not write.
  const bool together = changed > 1 && groupDepth_ == 0 && !failing_;
  if (together && Exec(db_, "BEGIN IMMEDIATE") != SQLITE_OK) {
    anyChanged_ = true;  // filed still: the next frame tries again
    documentsFailed_ = true;
    return false;
  }
  bool ok = true;
  for (FiledDocument& d : documents_)
    if (d.changed) ok = WriteDocument(d) && ok;
  if (together) {
    const int rc = ok ? Exec(db_, "COMMIT") : SQLITE_ERROR;
    if (rc != SQLITE_OK) {
      Debug::LogError("PreferenceStore: could not commit the saved documents in ", path_, ": ", sqlite3_errstr(rc),
                      "; the game keeps trying");
      Exec(db_, "ROLLBACK");
      for (FiledDocument& d : documents_) d.changed = true;
      anyChanged_ = true;
      documentsFailed_ = true;
      return false;
    }
  }
  documentsFailed_ = false;
  return ok;
}

void PreferenceStore::WriteChangedKey(std::string_view key) {
  if (!anyChanged_) return;
  for (FiledDocument& d : documents_)
    if (d.changed && d.key == key) WriteDocument(d);
  anyChanged_ = false;
  for (const FiledDocument& d : documents_) anyChanged_ = anyChanged_ || d.changed;
}

void PreferenceStore::DropChanged(std::string_view key) {
  if (!anyChanged_) return;
  anyChanged_ = false;
  for (FiledDocument& d : documents_) {
    if (d.key == key) d.changed = false;
    anyChanged_ = anyChanged_ || d.changed;
  }
}

void PreferenceStore::DropAllChanged() {
  for (FiledDocument& d : documents_) d.changed = false;
  anyChanged_ = false;
}

void PreferenceStore::ForgetDocument(SavedDocument& doc, bool write) {
  for (size_t i = 0; i < documents_.size(); ++i) {
    if (documents_[i].doc != &doc) continue;
    if (write && documents_[i].changed) WriteDocument(documents_[i]);
    documents_.erase(documents_.begin() + static_cast<std::ptrdiff_t>(i));
    break;
  }
  doc.store_ = nullptr;
  anyChanged_ = false;
  for (const FiledDocument& d : documents_) anyChanged_ = anyChanged_ || d.changed;
}

}  // namespace zv
