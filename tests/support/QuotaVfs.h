#pragma once
// QuotaVfs: a nearly full disk for SQLite, without root or a loop mount. While
// installed it is every connection's default file system; it passes every call
// to the real one but refuses (SQLITE_FULL) any write that would grow the files
// past the bytes left. Truncating and deleting give the bytes back.
#include <sqlite3.h>

#include <atomic>
#include <cstdint>
#include <filesystem>

namespace zv::test {

class QuotaVfs {
 public:
  explicit QuotaVfs(int64_t freeBytes) {
    Free() = freeBytes;
    base_ = sqlite3_vfs_find(nullptr);
    vfs_ = *base_;
    vfs_.zName = "zv-quota";
    vfs_.szOsFile = static_cast<int>(sizeof(File)) + base_->szOsFile;
    vfs_.xOpen = &Open;
    vfs_.xDelete = &Delete;
    vfs_.pAppData = base_;
    sqlite3_vfs_register(&vfs_, /*makeDflt=*/1);
  }
  ~QuotaVfs() { sqlite3_vfs_unregister(&vfs_); }
  QuotaVfs(const QuotaVfs&) = delete;
  QuotaVfs& operator=(const QuotaVfs&) = delete;

  // The bytes the files may still grow by.
  static std::atomic<int64_t>& Free() {
    static std::atomic<int64_t> bytes{0};
    return bytes;
  }

 private:
  struct File {
    sqlite3_file header;  // first: SQLite sees this
    sqlite3_file* real() { return reinterpret_cast<sqlite3_file*>(this + 1); }
  };
  static File* Of(sqlite3_file* f) { return reinterpret_cast<File*>(f); }
  static sqlite3_file* R(sqlite3_file* f) { return Of(f)->real(); }

  static int Open(sqlite3_vfs* vfs, sqlite3_filename name, sqlite3_file* f, int flags, int* outFlags) {
    auto* base = static_cast<sqlite3_vfs*>(vfs->pAppData);
    File* file = Of(f);
    file->header.pMethods = nullptr;
    const int rc = base->xOpen(base, name, file->real(), flags, outFlags);
    if (rc == SQLITE_OK && file->real()->pMethods) file->header.pMethods = &kMethods;
    return rc;
  }
  static int Delete(sqlite3_vfs* vfs, const char* name, int syncDir) {
    auto* base = static_cast<sqlite3_vfs*>(vfs->pAppData);
    std::error_code ec;
    const auto size = std::filesystem::file_size(name, ec);
    const int rc = base->xDelete(base, name, syncDir);
    if (rc == SQLITE_OK && !ec) Free() += static_cast<int64_t>(size);
    return rc;
  }

  static int Close(sqlite3_file* f) { return R(f)->pMethods->xClose(R(f)); }
  static int Read(sqlite3_file* f, void* p, int n, sqlite3_int64 off) { return R(f)->pMethods->xRead(R(f), p, n, off); }
  static int Write(sqlite3_file* f, const void* p, int n, sqlite3_int64 off) {
    sqlite3_int64 size = 0;
    R(f)->pMethods->xFileSize(R(f), &size);
    const int64_t growth = off + n > size ? off + n - size : 0;
    if (growth > 0) {
      int64_t free = Free().load();
      do {
        if (growth > free) return SQLITE_FULL;
      } while (!Free().compare_exchange_weak(free, free - growth));
    }
    return R(f)->pMethods->xWrite(R(f), p, n, off);
  }
  static int Truncate(sqlite3_file* f, sqlite3_int64 to) {
    sqlite3_int64 size = 0;
    R(f)->pMethods->xFileSize(R(f), &size);
    const int rc = R(f)->pMethods->xTruncate(R(f), to);
    if (rc == SQLITE_OK && to < size) Free() += size - to;
    return rc;
  }
  static int Sync(sqlite3_file* f, int flags) { return R(f)->pMethods->xSync(R(f), flags); }
  static int FileSize(sqlite3_file* f, sqlite3_int64* out) { return R(f)->pMethods->xFileSize(R(f), out); }
  static int Lock(sqlite3_file* f, int l) { return R(f)->pMethods->xLock(R(f), l); }
  static int Unlock(sqlite3_file* f, int l) { return R(f)->pMethods->xUnlock(R(f), l); }
  static int CheckLock(sqlite3_file* f, int* out) { return R(f)->pMethods->xCheckReservedLock(R(f), out); }
  static int Control(sqlite3_file* f, int op, void* arg) {
    // A size hint would grow the file without a write: refuse it past the quota too.
    if (op == SQLITE_FCNTL_SIZE_HINT) return SQLITE_NOTFOUND;
    return R(f)->pMethods->xFileControl(R(f), op, arg);
  }
  static int SectorSize(sqlite3_file* f) { return R(f)->pMethods->xSectorSize(R(f)); }
  static int Device(sqlite3_file* f) { return R(f)->pMethods->xDeviceCharacteristics(R(f)); }
  static int ShmMap(sqlite3_file* f, int i, int sz, int extend, void volatile** p) {
    return R(f)->pMethods->xShmMap(R(f), i, sz, extend, p);
  }
  static int ShmLock(sqlite3_file* f, int off, int n, int flags) {
    return R(f)->pMethods->xShmLock(R(f), off, n, flags);
  }
  static void ShmBarrier(sqlite3_file* f) { R(f)->pMethods->xShmBarrier(R(f)); }
  static int ShmUnmap(sqlite3_file* f, int del) { return R(f)->pMethods->xShmUnmap(R(f), del); }
  // No memory-mapped reads: every page goes through Read.
  static int Fetch(sqlite3_file*, sqlite3_int64, int, void** p) {
    *p = nullptr;
    return SQLITE_OK;
  }
  static int Unfetch(sqlite3_file*, sqlite3_int64, void*) { return SQLITE_OK; }

  static inline const sqlite3_io_methods kMethods = {
      3,        &Close,      &Read,   &Write,  &Truncate, &Sync,       &FileSize, &Lock,  &Unlock,  &CheckLock,
      &Control, &SectorSize, &Device, &ShmMap, &ShmLock,  &ShmBarrier, &ShmUnmap, &Fetch, &Unfetch,
  };

  sqlite3_vfs* base_ = nullptr;
  sqlite3_vfs vfs_{};
};

}  // namespace zv::test
