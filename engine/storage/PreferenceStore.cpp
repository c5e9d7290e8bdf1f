#include "engine/storage/PreferenceStore.h"

#include <sqlite3.h>

#include <cstdio>
#include <ctime>
#include <filesystem>
#include <limits>

#include "engine/core/Debug.h"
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
};

// The result codes that mean "this file is not a store we can read".
bool IsUnreadable(int rc) {
  const int primary = rc & 0xff;
  return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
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
}  // namespace

PreferenceStore::PreferenceStore(sqlite3* db, std::string path) : db_(db), path_(std::move(path)) {}

PreferenceStore::~PreferenceStore() {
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
  // Read before anything is written, so that a file moved aside is left as it was.
  // The first read checks the file header; then every page is checked once
  // (damage inside the pages shows only when they are read; the store is small).
  const std::string check = QueryText(db, "PRAGMA quick_check", rc);
  if (rc != SQLITE_OK) return fail(rc);
  if (check != "ok") {
    error = "integrity check: " + check;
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
  // Checkpoints run on a thread of their own; without one (it could not open
  // a second connection) the commits checkpoint now and then as usual.
  store->checkpointer_ = WalCheckpointer::Start(file, synchronous);
  if (store->checkpointer_) {
    Exec(db, "PRAGMA wal_autocheckpoint=0");
    sqlite3_wal_hook(
        db,
        [](void* c, sqlite3*, const char*, int frames) {
          static_cast<WalCheckpointer*>(c)->OnCommit(frames);
          return SQLITE_OK;
        },
        store->checkpointer_.get());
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
    const std::string aside = MoveAside(file);
    if (aside.empty()) {
      result.error = "the saved game " + file + " is damaged (" + error + ") and cannot be moved aside";
      return result;
    }
    Debug::LogWarning("PreferenceStore: ", file, " was not a readable store (", error, "); moved it to ", aside,
                      " and started a fresh one");
    result.store = OpenFile(file, durability, error, unreadable);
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
  if (rc == SQLITE_DONE) {
    failing_ = false;
    return true;
  }
  // A full disk fails every save: one line when it starts, not fifty a second.
  if (!failing_)
    Debug::LogError("PreferenceStore: could not ", what, " \"", key, "\" in ", path_, ": ", sqlite3_errstr(rc));
  failing_ = true;
  return false;
}

bool PreferenceStore::HasKey(std::string_view key) {
  sqlite3_stmt* stmt = Bind(kHas, key);
  const bool found = sqlite3_step(stmt) == SQLITE_ROW;
  sqlite3_clear_bindings(stmt);
  sqlite3_reset(stmt);
  return found;
}

std::optional<int> PreferenceStore::GetInt(std::string_view key) {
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
  sqlite3_stmt* stmt = Bind(kGet, key);
  std::optional<std::string> value;
  if (sqlite3_step(stmt) == SQLITE_ROW && sqlite3_column_type(stmt, 0) == SQLITE_TEXT) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
    value.emplace(text, static_cast<size_t>(sqlite3_column_bytes(stmt, 0)));
  }
  sqlite3_clear_bindings(stmt);
  sqlite3_reset(stmt);
  return value;
}

bool PreferenceStore::SetInt(std::string_view key, int value) {
  sqlite3_stmt* stmt = Bind(kSet, key);
  sqlite3_bind_int(stmt, 2, value);
  return Finish(stmt, sqlite3_step(stmt), "save", key);
}

bool PreferenceStore::SetString(std::string_view key, std::string_view value) {
  sqlite3_stmt* stmt = Bind(kSet, key);
  sqlite3_bind_text(stmt, 2, value.data(), static_cast<int>(value.size()), SQLITE_STATIC);
  return Finish(stmt, sqlite3_step(stmt), "save", key);
}

bool PreferenceStore::DeleteKey(std::string_view key) {
  sqlite3_stmt* stmt = Bind(kDelete, key);
  return Finish(stmt, sqlite3_step(stmt), "delete", key);
}

bool PreferenceStore::DeleteAll() {
  sqlite3_stmt* stmt = statements_[kDeleteAll];
  sqlite3_reset(stmt);
  return Finish(stmt, sqlite3_step(stmt), "delete", "every entry");
}

}  // namespace zv
