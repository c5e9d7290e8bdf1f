/*
 * Records sessions, ad events, revenue and Java calls in SQLite tables of bounded size. Open
 * applies the schema and prepares one insert per table; the Add methods hand their texts to
 * Insert, which binds them by position and steps the matching statement. When SQLite reports that
 * it is full, Insert calls FreeSpace and tries once more. Reading goes through Select, which
 * returns plain text that the typed readers turn back into rows.
 */
#include "platform/desktop/AnalyticsDatabase.h"

#include <sqlite3.h>

#include <ctime>
#include <string>

#include "engine/core/Debug.h"
#include "engine/core/WallClock.h"

namespace zv {
namespace {
// Analytics never takes the space the saved game needs: the file stays under
// kMaxPages pages (4 KB each, 2 MB), its log under a few hundred kilobytes, and
// the oldest rows make room for new ones. Pages freed go back to the disk.
constexpr int kMaxPages = 512;
// auto_vacuum stands first because SQLite accepts it for a new file only before tables exist, and
// the incremental_vacuum in FreeSpace depends on that mode. IF NOT EXISTS lets the whole text run
// again at each Open.
constexpr const char* kSchema =
    "PRAGMA auto_vacuum=INCREMENTAL;"
    "PRAGMA journal_mode=WAL;"
    "PRAGMA synchronous=NORMAL;"
    "PRAGMA wal_autocheckpoint=100;"
    "PRAGMA journal_size_limit=262144;"
    "CREATE TABLE IF NOT EXISTS sessions(id INTEGER PRIMARY KEY, unix_time INTEGER NOT NULL);"
    "CREATE TABLE IF NOT EXISTS ad_events(id INTEGER PRIMARY KEY, unix_time INTEGER NOT NULL,"
    " action TEXT NOT NULL, ad_type TEXT NOT NULL, network TEXT NOT NULL, placement TEXT NOT NULL);"
    "CREATE TABLE IF NOT EXISTS ad_revenue(id INTEGER PRIMARY KEY, unix_time INTEGER NOT NULL,"
    " ad_unit TEXT NOT NULL, network TEXT NOT NULL, placement TEXT NOT NULL, revenue REAL NOT NULL);"
    "CREATE TABLE IF NOT EXISTS java_calls(id INTEGER PRIMARY KEY, unix_time INTEGER NOT NULL,"
    " class TEXT NOT NULL, kind TEXT NOT NULL, member TEXT NOT NULL, args TEXT NOT NULL);";

// The order must match the Statement enum, since Prepare and Insert use the enum's value as the
// index. ?1 is the time stamp in each of them.
constexpr const char* kInserts[] = {
    "INSERT INTO sessions(unix_time) VALUES(?1)",
    "INSERT INTO ad_events(unix_time, action, ad_type, network, placement) VALUES(?1, ?2, ?3, ?4, ?5)",
    "INSERT INTO ad_revenue(unix_time, ad_unit, network, placement, revenue) VALUES(?1, ?2, ?3, ?4, ?5)",
    "INSERT INTO java_calls(unix_time, class, kind, member, args) VALUES(?1, ?2, ?3, ?4, ?5)",
};
}  // namespace

std::unique_ptr<AnalyticsDatabase> AnalyticsDatabase::Open(const std::string& path) {
  sqlite3* db = nullptr;
  if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK) {
    Debug::LogError("analytics: cannot open ", path, ": ", db ? sqlite3_errmsg(db) : "out of memory");
    // SQLite may hand back a handle even when opening fails, so it is closed here; closing null
    // does nothing.
    sqlite3_close(db);
    return nullptr;
  }
  // From here the object owns the handle, and the early return below closes it through the
  // destructor.
  std::unique_ptr<AnalyticsDatabase> out(new AnalyticsDatabase(db));
  char* error = nullptr;
  if (sqlite3_exec(db, kSchema, nullptr, nullptr, &error) != SQLITE_OK || !out->Prepare()) {
    // A failed Prepare leaves `error` null, so the connection's own message is used instead.
    Debug::LogError("analytics: cannot set up ", path, ": ", error ? error : sqlite3_errmsg(db));
    sqlite3_free(error);
    return nullptr;
  }
  // SQLite keeps this limit per connection, not in the file, so each Open has to set it.
  sqlite3_exec(db, ("PRAGMA max_page_count=" + std::to_string(kMaxPages)).c_str(), nullptr, nullptr, nullptr);
  return out;
}

AnalyticsDatabase::~AnalyticsDatabase() {
  // Statements go before the connection, which sqlite3_close would otherwise refuse to close.
  // Slots that Prepare never reached are null, and finalizing null does nothing.
  for (sqlite3_stmt* s : statements_) sqlite3_finalize(s);
  sqlite3_close(db_);
}

bool AnalyticsDatabase::Prepare() {
  for (int i = 0; i < kStatementCount; ++i)
    if (sqlite3_prepare_v3(db_, kInserts[i], -1, SQLITE_PREPARE_PERSISTENT, &statements_[i], nullptr) != SQLITE_OK)
      return false;
  return true;
}

// Positions follow the order of `texts`: for AddRevenue the time is 1, the three texts are 2 to 4
// and the revenue is 5.
void AnalyticsDatabase::Insert(Statement s, const std::vector<const std::string*>& texts, const double* real) {
  sqlite3_stmt* stmt = statements_[s];
  sqlite3_reset(stmt);
  sqlite3_clear_bindings(stmt);
  sqlite3_bind_int64(stmt, 1, static_cast<sqlite3_int64>(WallClock::UnixSeconds()));
  int index = 2;
  for (const std::string* t : texts)
    sqlite3_bind_text(stmt, index++, t->data(), static_cast<int>(t->size()), SQLITE_TRANSIENT);
  if (real) sqlite3_bind_double(stmt, index, *real);
  int rc = sqlite3_step(stmt);
  // The low byte is the primary result code, so extended variants match as well.
  if ((rc & 0xff) == SQLITE_FULL) {  // the cap or the disk: the oldest rows go first
    // A reset keeps the bindings, so the second step writes the same row with the same time stamp.
    sqlite3_reset(stmt);
    FreeSpace();
    rc = sqlite3_step(stmt);
  }
  sqlite3_reset(stmt);
  if (rc != SQLITE_DONE) {
    // One line is logged per run of failures; the next row that succeeds clears the flag.
    if (!failing_) Debug::LogError("analytics: cannot record a row: ", sqlite3_errmsg(db_));
    failing_ = true;
    return;
  }
  failing_ = false;
}

void AnalyticsDatabase::FreeSpace() {
  for (const char* table : {"java_calls", "ad_events", "ad_revenue", "sessions"}) {
    // Ids grow with age order, so the lowest go first. Of 5 rows, 5 / 2 + 1 = 3 are deleted; a
    // single row is deleted too, so a small table still yields space.
    const std::string sql = std::string("DELETE FROM ") + table + " WHERE id IN (SELECT id FROM " + table +
                            " ORDER BY id LIMIT (SELECT COUNT(*) / 2 + 1 FROM " + table + "))";
    sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, nullptr);
  }
  // The vacuum is itself written to the log, so the checkpoint that empties the log comes after
  // it.
  sqlite3_exec(db_, "PRAGMA incremental_vacuum; PRAGMA wal_checkpoint(TRUNCATE);", nullptr, nullptr, nullptr);
  if (!dropLogged_) Debug::LogWarning("analytics: the store was full; dropped the older half of its rows");
  dropLogged_ = true;
}

void AnalyticsDatabase::AddSession() { Insert(kSession, {}); }

void AnalyticsDatabase::AddAdEvent(const AdEventRow& r) {
  Insert(kAdEvent, {&r.action, &r.adType, &r.network, &r.placement});
}

void AnalyticsDatabase::AddRevenue(const RevenueRow& r) {
  Insert(kRevenue, {&r.adUnit, &r.network, &r.placement}, &r.revenue);
}

void AnalyticsDatabase::AddJavaCall(const JavaCallRow& r) {
  Insert(kJavaCall, {&r.className, &r.kind, &r.member, &r.args});
}

std::vector<std::vector<std::string>> AnalyticsDatabase::Select(const char* sql, int columns) {
  std::vector<std::vector<std::string>> rows;
  sqlite3_stmt* stmt = nullptr;
  // A query that fails to prepare looks the same to the caller as one without rows.
  if (sqlite3_prepare_v2(db_, sql, -1, &stmt, nullptr) != SQLITE_OK) return rows;
  while (sqlite3_step(stmt) == SQLITE_ROW) {
    auto& row = rows.emplace_back();
    for (int c = 0; c < columns; ++c) {
      const auto* text = sqlite3_column_text(stmt, c);
      row.emplace_back(text ? reinterpret_cast<const char*>(text) : "");
    }
  }
  sqlite3_finalize(stmt);
  return rows;
}

int AnalyticsDatabase::SessionCount() {
  auto rows = Select("SELECT COUNT(*) FROM sessions", 1);
  return rows.empty() ? 0 : std::stoi(rows[0][0]);
}

std::vector<AnalyticsDatabase::AdEventRow> AnalyticsDatabase::AdEvents() {
  std::vector<AdEventRow> out;
  for (auto& r : Select("SELECT action, ad_type, network, placement FROM ad_events ORDER BY id", 4))
    out.push_back({r[0], r[1], r[2], r[3]});
  return out;
}

std::vector<AnalyticsDatabase::RevenueRow> AnalyticsDatabase::Revenue() {
  std::vector<RevenueRow> out;
  for (auto& r : Select("SELECT ad_unit, network, placement, revenue FROM ad_revenue ORDER BY id", 4))
    out.push_back({r[0], r[1], r[2], std::stod(r[3])});
  return out;
}

std::vector<AnalyticsDatabase::JavaCallRow> AnalyticsDatabase::JavaCalls() {
  std::vector<JavaCallRow> out;
  for (auto& r : Select("SELECT class, kind, member, args FROM java_calls ORDER BY id", 4))
    out.push_back({r[0], r[1], r[2], r[3]});
  return out;
}

}  // namespace zv
