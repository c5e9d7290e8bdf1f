/*
 * These tests pin down what a preference store promises: integers and texts under text keys, a
 * single open copy per directory, and a fresh start when the database file is unreadable. The
 * first group runs twice, against a store on disk and one in memory, and the later ones close,
 * reopen or damage prefs.db in a temporary directory. The lifetime of the store object matters
 * throughout, since a directory can be opened again only after the earlier store is gone. The
 * PlayerPrefs tests share one static store setting, so each chooses it before creating a Runtime
 * and leaves it at null.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <fstream>

#include "engine/core/Debug.h"
#include "engine/core/Runtime.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/storage/PreferenceStore.h"
#include "support/TempDir.h"

namespace zv {
namespace {
namespace fs = std::filesystem;
using test::TempDir;

// A failed open is reported with its error text and yields null; EXPECT is used because ASSERT
// cannot be used in a function that returns a value. The store is moved out, so the caller becomes
// its only owner and decides when it closes.
std::unique_ptr<PreferenceStore> OpenOrFail(const std::string& dir) {
  PreferenceStore::OpenResult r = PreferenceStore::OpenDirectory(dir);
  EXPECT_TRUE(r.store) << r.error;
  return std::move(r.store);
}

// Searching backwards from position 0 can only match at the start of the name, so this is a prefix
// test.
std::vector<fs::path> CorruptFiles(const std::string& dir) {
  std::vector<fs::path> found;
  for (const auto& e : fs::directory_iterator(dir))
    if (e.path().filename().string().rfind("prefs.db.corrupt-", 0) == 0) found.push_back(e.path());
  return found;
}

// The same behaviour from the store on disk and the one in memory.
class StoreKinds : public testing::TestWithParam<bool> {
 protected:
  void SetUp() override { store = GetParam() ? OpenOrFail(dir.path()) : PreferenceStore::OpenInMemory(); }
  // Declared before the store, so the store is destroyed first and has closed its files by the
  // time the directory object goes.
  TempDir dir;
  std::unique_ptr<PreferenceStore> store;
};

TEST_P(StoreKinds, IntegersAndTextsKeepTheirKind) {
  EXPECT_FALSE(store->HasKey("SoundOn"));
  EXPECT_FALSE(store->GetInt("SoundOn"));
  ASSERT_TRUE(store->SetInt("SoundOn", 0));
  ASSERT_TRUE(store->SetString("user.dat", "{\"level\":2}"));
  EXPECT_TRUE(store->HasKey("SoundOn"));
  // The stored 0 must differ from an absent value: an empty optional never equals 0, so this fails
  // if zero is taken for missing.
  EXPECT_EQ(store->GetInt("SoundOn"), 0);
  EXPECT_EQ(store->GetString("user.dat"), "{\"level\":2}");
  // A value of the other kind reads as absent.
  EXPECT_FALSE(store->GetString("SoundOn"));
  EXPECT_FALSE(store->GetInt("user.dat"));
  // Replacing keeps one entry; the kind may change.
  ASSERT_TRUE(store->SetString("SoundOn", "on"));
  EXPECT_EQ(store->GetString("SoundOn"), "on");
  EXPECT_FALSE(store->GetInt("SoundOn"));
  // The smallest int is written as a subtraction because 2147483648 on its own does not fit an
  // int.
  ASSERT_TRUE(store->SetInt("big", -2147483647 - 1));
  EXPECT_EQ(store->GetInt("big"), -2147483647 - 1);
}

TEST_P(StoreKinds, DeleteOneAndAll) {
  store->SetInt("a", 1);
  store->SetInt("b", 2);
  EXPECT_TRUE(store->DeleteKey("a"));
  EXPECT_FALSE(store->HasKey("a"));
  EXPECT_TRUE(store->HasKey("b"));
  // Deleting an absent key counts as success, so callers need not check for it first.
  EXPECT_TRUE(store->DeleteKey("never there"));
  EXPECT_TRUE(store->DeleteAll());
  EXPECT_FALSE(store->HasKey("b"));
}

TEST_P(StoreKinds, KeysAndValuesAreDataNeverSql) {
  const std::string key = "x'); DROP TABLE prefs; --";
  // The nul is appended as a single character, since a string literal passed as a C string would
  // end there. Comparing the whole value afterwards catches a store that cuts text at the nul.
  const std::string value = std::string("quote ' \" nul ") + '\0' + " end";
  ASSERT_TRUE(store->SetString(key, value));
  // In SQL patterns % matches any text and _ any one character. With a pattern lookup, "_" would
  // find this one-character key, and "x" must not find the longer key that begins with it.
  ASSERT_TRUE(store->SetInt("%", 7));
  EXPECT_EQ(store->GetString(key), value);
  EXPECT_FALSE(store->HasKey("x"));  // no pattern matching either
  EXPECT_EQ(store->GetInt("%"), 7);
  EXPECT_FALSE(store->HasKey("_"));
}

INSTANTIATE_TEST_SUITE_P(DiskAndMemory, StoreKinds, testing::Values(true, false),
                         [](const testing::TestParamInfo<bool>& i) { return i.param ? "Disk" : "Memory"; });

TEST(PreferenceStore, ChangesOutliveTheStore) {
  TempDir dir;
  {
    auto store = OpenOrFail(dir.path());
    store->SetString("landdatas.dat", "{}");
    store->SetInt("GameStartNum", 3);
  }
  // The block above has closed the first store; opening while it still lived would be refused. The
  // values read here can therefore only come from the file.
  auto again = OpenOrFail(dir.path());
  EXPECT_EQ(again->GetString("landdatas.dat"), "{}");
  EXPECT_EQ(again->GetInt("GameStartNum"), 3);
  EXPECT_EQ(again->path(), dir.File("prefs.db"));
}

TEST(PreferenceStore, ASecondCopyIsRefusedWithOneLine) {
  TempDir dir;
  auto first = OpenOrFail(dir.path());
  PreferenceStore::OpenResult second = PreferenceStore::OpenDirectory(dir.path());
  EXPECT_FALSE(second.store);
  EXPECT_NE(second.error.find("in use by another running copy"), std::string::npos) << second.error;
  EXPECT_NE(second.error.find(dir.path()), std::string::npos);
  EXPECT_EQ(second.error.find('\n'), std::string::npos);
  first.reset();  // closing frees the directory
  EXPECT_TRUE(PreferenceStore::OpenDirectory(dir.path()).store);
}

TEST(PreferenceStore, AMissingDirectoryIsAnErrorNotACrash) {
  PreferenceStore::OpenResult r = PreferenceStore::OpenDirectory("/nonexistent/zorvalune");
  EXPECT_FALSE(r.store);
  EXPECT_FALSE(r.error.empty());
}

// What sits in prefs.db before the game opens it.
struct Damage {
  const char* name;
  // Receives the path of prefs.db in a new directory and must create the file there itself.
  std::function<void(const std::string& file)> make;
  // GoogleTest finds this by argument type and prints the case name when a test fails.
  friend void PrintTo(const Damage& d, std::ostream* os) { *os << d.name; }
};

class UnreadableStore : public testing::TestWithParam<Damage> {};

// The order matters: damage the file, keep a copy of its bytes, then open the store. The copy must
// be taken first because opening moves the file away.
TEST_P(UnreadableStore, IsMovedAsideAndAFreshOneStarts) {
  TempDir dir;
  const std::string file = dir.File("prefs.db");
  GetParam().make(file);
  std::ifstream in(file, std::ios::binary);
  const std::string before((std::istreambuf_iterator<char>(in)), {});

  // Has to exist before the open, as the message about moving the file is logged during it.
  LogCapture log;
  auto store = OpenOrFail(dir.path());
  ASSERT_TRUE(store);
  EXPECT_TRUE(log.Contains("moved it to")) << (log.lines().empty() ? "" : log.lines()[0].text);
  EXPECT_FALSE(store->HasKey("user.dat"));
  EXPECT_TRUE(store->SetInt("SoundOn", 1));

  const std::vector<fs::path> aside = CorruptFiles(dir.path());
  ASSERT_EQ(aside.size(), 1u);
  std::ifstream kept(aside[0], std::ios::binary);
  const std::string after((std::istreambuf_iterator<char>(kept)), {});
  // Compared inside EXPECT_TRUE so that a failure prints two sizes and not thousands of raw bytes.
  EXPECT_TRUE(after == before) << "moved aside, never changed: " << after.size() << " bytes, were " << before.size();
}

void WriteFile(const std::string& file, const std::string& bytes) { std::ofstream(file, std::ios::binary) << bytes; }

void MakeDatabase(const std::string& file, const char* sql) {
  sqlite3* db = nullptr;
  sqlite3_open(file.c_str(), &db);
  sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
  sqlite3_close(db);
}

// The cases range from files that are no database at all to a valid database with the wrong
// columns. TruncatedHeader passes the length 16 explicitly, because the last byte of that header
// string is a nul, which would otherwise be dropped.
INSTANTIATE_TEST_SUITE_P(
    Damages, UnreadableStore,
    testing::Values(
        Damage{"Garbage", [](const std::string& f) { WriteFile(f, std::string(5000, '\x5a')); }},
        Damage{"TextFile", [](const std::string& f) { WriteFile(f, "{\"level\":3}\n"); }},
        Damage{"TruncatedHeader", [](const std::string& f) { WriteFile(f, std::string("SQLite format 3\0", 16)); }},
        Damage{"OtherTableShape",
               [](const std::string& f) { MakeDatabase(f, "CREATE TABLE prefs(name TEXT, amount INTEGER)"); }},
        Damage{"DamagedPages",
               [](const std::string& f) {
                 // 400 rows of 200 characters need over 80,000 bytes, so the table spreads over
                 // many pages and its root only points to others.
                 MakeDatabase(f,
                              "CREATE TABLE prefs(key TEXT PRIMARY KEY, value);"
                              "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 400)"
                              " INSERT INTO prefs SELECT 'k' || i, printf('%.200c', 'v') FROM n;");
                 // Scribble over the second page (the table's b-tree root).
                 std::fstream io(f, std::ios::binary | std::ios::in | std::ios::out);
                 // With 4096-byte pages the second page starts at offset 4096; 8 more bytes leave
                 // the start of its header intact. Opening for both reading and writing keeps the
                 // rest of the file.
                 io.seekp(4096 + 8);
                 io << std::string(600, '\x7f');
               }}),
    [](const testing::TestParamInfo<Damage>& i) { return i.param.name; });

TEST(PlayerPrefs, TheStandInStartsOverWithEachRuntime) {
  PlayerPrefs::Use(nullptr);
  {
    Runtime runtime;
    PlayerPrefs::SetInt("SoundOn", 0);
    // The default of 1 differs from the stored 0, so the result shows which of the two was
    // returned.
    EXPECT_EQ(PlayerPrefs::GetInt("SoundOn", 1), 0);
  }
  Runtime runtime;
  EXPECT_EQ(PlayerPrefs::GetInt("SoundOn", 1), 1);
  EXPECT_EQ(PlayerPrefs::GetString("user.dat", "none"), "none");
}

TEST(PlayerPrefs, AStoreInUseOutlivesRuntimes) {
  // Being in memory, the store has no file to reload from: the value survives only because the
  // same object stays in use across both runtimes.
  std::shared_ptr<PreferenceStore> store = PreferenceStore::OpenInMemory();
  PlayerPrefs::Use(store);
  {
    Runtime runtime;
    PlayerPrefs::SetString("user.dat", "{}");
  }
  {
    Runtime runtime;
    EXPECT_TRUE(PlayerPrefs::HasKey("user.dat"));
    EXPECT_TRUE(PlayerPrefs::DeleteAll());
    EXPECT_FALSE(PlayerPrefs::HasKey("user.dat"));
  }
  // Drops the shared store so that later tests do not see it.
  PlayerPrefs::Use(nullptr);
}

}  // namespace
}  // namespace zv
