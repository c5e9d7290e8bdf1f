#pragma once
// analytics.db: where the desktop keeps what a phone would send to the analytics
// services: sessions, advertisement events, ad revenue and the messages for the
// maker's SDK. One SQLite file in the data directory; every value travels as a
// bound parameter of a prepared statement. Main thread only.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace zv {

class AnalyticsDatabase {
 public:
  struct AdEventRow {
    std::string action, adType, network, placement;
  };
  struct RevenueRow {
    std::string adUnit, network, placement;
    double revenue = 0;
  };
  struct JavaCallRow {
    std::string className, kind, member, args;
  };

  // Opens (creating when missing) the database at `path`; ":memory:" keeps it in
  // memory. Null, with a log line, when it cannot be opened.
  static std::unique_ptr<AnalyticsDatabase> Open(const std::string& path);
  // The file name inside the data directory.
  static constexpr const char* kFileName = "analytics.db";
  ~AnalyticsDatabase();
  AnalyticsDatabase(const AnalyticsDatabase&) = delete;
  AnalyticsDatabase& operator=(const AnalyticsDatabase&) = delete;

  // Each write stamps the row with the Unix time in seconds.
  void AddSession();
  void AddAdEvent(const AdEventRow& row);
  void AddRevenue(const RevenueRow& row);
  void AddJavaCall(const JavaCallRow& row);

  // Drops the older half of every table and gives the pages back to the disk:
  // when this store reaches its cap, and when the saved game finds the disk full.
  void FreeSpace();

  // Read back, oldest first (tools and tests).
  int SessionCount();
  std::vector<AdEventRow> AdEvents();
  std::vector<RevenueRow> Revenue();
  std::vector<JavaCallRow> JavaCalls();

 private:
  enum Statement { kSession, kAdEvent, kRevenue, kJavaCall, kStatementCount };
  explicit AnalyticsDatabase(sqlite3* db) : db_(db) {}
  bool Prepare();
  // Binds `texts` after the time stamp and runs the statement; logs a failure once.
  void Insert(Statement s, const std::vector<const std::string*>& texts, const double* real = nullptr);
  std::vector<std::vector<std::string>> Select(const char* sql, int columns);

  sqlite3* db_;
  sqlite3_stmt* statements_[kStatementCount] = {};
  bool failing_ = false;
  bool dropLogged_ = false;
};

}  // namespace zv
