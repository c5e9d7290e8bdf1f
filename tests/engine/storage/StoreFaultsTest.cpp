// The saved game under the faults a phone meets: a full disk, a store that
// cannot be written, a damaged file, values stored by another tool.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/core/Debug.h"
#include "engine/storage/PreferenceStore.h"
#include "support/QuotaVfs.h"
#include "support/TempDir.h"

namespace zv {
namespace {
namespace fs = std::filesystem;
using test::QuotaVfs;
using test::TempDir;

std::unique_ptr<PreferenceStore> Open(const std::string& dir) {
  PreferenceStore::OpenResult r = PreferenceStore::OpenDirectory(dir);
  EXPECT_TRUE(r.store) << r.error;
  return std::move(r.store);
}

TEST(StoreFaults, AFullDiskStopsSavingOnceLoudlyAndTheLastChangesLandWhenSpaceComesBack) {
  TempDir dir;
  // The limit is 64 MiB, far more than the test writes, until Free is set to 0. The disk is
  // declared before the store and so outlives it.
  QuotaVfs disk(64 << 20);
  auto store = Open(dir.path());
  ASSERT_TRUE(store->SetString("user.dat", "{\"level\":12}"));
  QuotaVfs::Free() = 0;
  LogCapture log;
  const std::string level13 = "{\"level\":13,\"pad\":\"" + std::string(20000, 'x') + "\"}";
  EXPECT_FALSE(store->SetString("user.dat", level13));
  // The result is left unchecked because either outcome is allowed; the value must be there after
  // reopening in both cases.
  store->SetInt("GameStartNum", 4);  // may fit in the space the emptied log gave back
  EXPECT_FALSE(store->SetString("landdatas.dat", std::string(30000, 'l')));
  EXPECT_TRUE(store->savingStopped());
  // A retry while the disk is still full fails and keeps the changes waiting, and the count below
  // shows that it logs no second error.
  EXPECT_FALSE(store->RetryUnsaved());
  EXPECT_EQ(log.Count(LogLevel::Error), 1u) << "one line when saving stops, not one per save";
  EXPECT_TRUE(log.Contains("saving has stopped"));
  QuotaVfs::Free() = 64 << 20;  // the player freed some space
  EXPECT_TRUE(store->RetryUnsaved());
  EXPECT_FALSE(store->savingStopped());
  // Closing and reopening proves that the values reached the disk and were not merely held in
  // memory by the old store.
  store.reset();
  store = Open(dir.path());
  EXPECT_EQ(store->GetString("user.dat"), level13);
  EXPECT_EQ(store->GetInt("GameStartNum"), 4);
  EXPECT_EQ(store->GetString("landdatas.dat")->size(), 30000u);
}

TEST(StoreFaults, OnAFullDiskTheOwnerMakesRoomAndTheSaveIsTriedOnceMore) {
  TempDir dir;
  QuotaVfs disk(64 << 20);
  auto store = Open(dir.path());
  int calls = 0;
  store->SetDiskFullHandler([&] {
    ++calls;
    // 1 MiB is ample for the 30,000-byte value, so the second attempt succeeds. One call is
    // expected, and since the save went through, saving never counts as stopped.
    QuotaVfs::Free() += 1 << 20;  // analytics gave its pages back
  });
  QuotaVfs::Free() = 0;
  EXPECT_TRUE(store->SetString("landdatas.dat", std::string(30000, 'd')));
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(store->savingStopped());
}

TEST(StoreFaults, TheWriteAheadLogStaysSmallUnderThousandsOfSaves) {
  TempDir dir;
  auto store = Open(dir.path());
  const std::string doc(6000, 'w');  // two pages a save, as a land document
  uintmax_t largest = 0;
  for (int i = 0; i < 3000; ++i) {
    ASSERT_TRUE(store->SetString("landdatas.dat", doc + std::to_string(i)));
    std::error_code ec;
    // On failure file_size returns the largest uintmax_t, so a missing log would also fail the
    // check below.
    largest = std::max(largest, fs::file_size(dir.File("prefs.db-wal"), ec));
  }
  // 3000 saves of about 6000 bytes write some 18 million bytes, while the limit is 1,843,200, so
  // the log passes only if its space is reused along the way.
  EXPECT_LT(largest, 1800u * 1024) << "the log must not take megabytes of a nearly full disk";
}

TEST(StoreFaults, AStoreThatCannotBeWrittenIsRefusedAtOpen) {
  TempDir dir;
  { Open(dir.path())->SetString("user.dat", "{\"level\":13}"); }
  fs::permissions(dir.path(), fs::perms::all);
  // Everything is opened up first and then prefs.db alone made read-only, so the refusal comes
  // from that file and not from the directory.
  for (const auto& e : fs::directory_iterator(dir.path())) fs::permissions(e.path(), fs::perms::all);
  fs::permissions(dir.File("prefs.db"), fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  // Root writes any file: the check runs as an ordinary user in a child.
  int pipeFd[2];
  ASSERT_EQ(pipe(pipeFd), 0);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  // The child reports through its exit code: 0 when the store was refused, 1 when it opened, 3
  // when the user could not be changed, 4 when the pipe failed. It leaves with _exit so that no
  // destructors run, which would otherwise include that of the parent's temporary directory.
  if (child == 0) {
    close(pipeFd[0]);
    if (geteuid() == 0 && setuid(65534) != 0) _exit(3);
    PreferenceStore::OpenResult r = PreferenceStore::OpenDirectory(dir.path());
    if (write(pipeFd[1], r.error.data(), r.error.size()) < 0) _exit(4);
    _exit(r.store ? 1 : 0);
  }
  // The parent must close its own writing end, or the read loop below would never see the end of
  // the data and would wait forever.
  close(pipeFd[1]);
  std::string error;
  char buf[512];
  for (ssize_t n; (n = read(pipeFd[0], buf, sizeof buf)) > 0;) error.append(buf, static_cast<size_t>(n));
  close(pipeFd[0]);
  int status = 0;
  waitpid(child, &status, 0);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0) << "a read-only store must not be played on";
  EXPECT_NE(error.find("cannot be written"), std::string::npos) << error;
}

TEST(StoreFaults, ADamagedPageLosesOnlyTheEntriesOnItAndOneLineTellsIt) {
  TempDir dir;
  {
    auto store = Open(dir.path());
    for (int i = 0; i < 12; ++i) store->SetString("backup-" + std::to_string(i), std::string(3000, 'a' + i));
    store->SetString("user.dat", "{\"level\":13}");
    store->SetInt("GameStartNum", 7);
  }
  {
    std::fstream f(dir.File("prefs.db"), std::ios::in | std::ios::out | std::ios::binary);
    // With 4096-byte pages, 16384 is the start of the fifth page, and the garbage covers exactly
    // that one. The store was closed by the block above, so nothing holds the file open.
    f.seekp(16384);
    const std::string garbage(4096, '\xa5');
    f.write(garbage.data(), static_cast<std::streamsize>(garbage.size()));
  }
  LogCapture log;
  auto store = Open(dir.path());
  EXPECT_EQ(store->GetString("user.dat"), "{\"level\":13}");
  EXPECT_EQ(store->GetInt("GameStartNum"), 7);
  // 14 entries were written, 12 backups and two others, so at most four may be lost.
  EXPECT_GE(store->Keys().size(), 10u) << "every entry off the damaged page is kept";
  EXPECT_EQ(log.lines().size(), 1u);
  EXPECT_TRUE(log.Contains("salvaged"));
  // Each match adds 1. Names ending in -wal and -shm are SQLite's companion files and are not
  // counted as another damaged copy.
  int aside = 0;
  for (const auto& e : fs::directory_iterator(dir.path()))
    aside += e.path().filename().string().rfind("prefs.db.corrupt-", 0) == 0 && !e.path().string().ends_with("-wal") &&
             !e.path().string().ends_with("-shm");
  EXPECT_EQ(aside, 1) << "the damaged file is kept as it was";
}

// A second connection writes while the store is open, so the store must read the current row.
// Bytes are accepted as text, but the integer 5 is still absent for GetString and only
// GetAnyAsText converts it.
TEST(StoreFaults, AValueStoredAsBytesReadsAsItsText) {
  TempDir dir;
  auto store = Open(dir.path());
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(dir.File("prefs.db").c_str(), &db), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(db, "INSERT INTO prefs VALUES('user.dat', CAST('{\"level\":13}' AS BLOB)), ('n', 5)", nullptr,
                         nullptr, nullptr),
            SQLITE_OK);
  sqlite3_close(db);
  EXPECT_EQ(store->GetString("user.dat"), "{\"level\":13}");
  EXPECT_FALSE(store->GetString("n"));
  EXPECT_EQ(store->GetAnyAsText("n"), "5");
}

TEST(StoreFaults, ReplaceAllIsAllOrNothing) {
  TempDir dir;
  QuotaVfs disk(64 << 20);
  auto store = Open(dir.path());
  store->SetString("user.dat", "old");
  QuotaVfs::Free() = 0;
  const std::vector<PreferenceStore::Entry> bigger = {{"landdatas.dat", {}, std::string(50000, 'l')},
                                                      {"user.dat", {}, "new"}};
  // Unlike a failed SetString, whose value waits for a retry, a failed ReplaceAll leaves the old
  // contents in place, with neither new entry visible.
  EXPECT_FALSE(store->ReplaceAll(bigger));
  EXPECT_EQ(store->GetString("user.dat"), "old");
  EXPECT_FALSE(store->HasKey("landdatas.dat"));
  QuotaVfs::Free() = 64 << 20;
  ASSERT_TRUE(store->ReplaceAll(bigger));
  ASSERT_EQ(store->Entries().size(), 2u);
  EXPECT_EQ(store->Entries()[1].text, "new");
}

TEST(Log, SwitchedOffItDropsInformationButNeverWarningsOrErrors) {
  std::vector<LogLevel> seen;
  // The sink and the switch are shared by the whole process. The sink refers to the local vector,
  // so the previous one must be restored before this test returns.
  Debug::Sink previous = Debug::SetSink([&](LogLevel l, const std::string&) { seen.push_back(l); });
  const bool was = Debug::logEnabled();
  Debug::SetLogEnabled(false);
  Debug::Log("quiet");
  Debug::LogWarning("a document could not be read");
  Debug::LogError("a save failed");
  Debug::SetLogEnabled(was);
  Debug::SetSink(std::move(previous));
  EXPECT_EQ(seen, (std::vector<LogLevel>{LogLevel::Warning, LogLevel::Error}));
}

}  // namespace
}  // namespace zv
