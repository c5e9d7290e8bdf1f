#pragma once
// SaveBackup: keeps a saved document that cannot be read. The game then starts
// a fresh record, and its first save would overwrite the player's only copy of
// their progress; the text is kept under a backup key first, so that it can be
// mended by hand.
#include <cstddef>
#include <string>
#include <string_view>

namespace zv {

class SaveBackup {
 public:
  // Backups kept per backup key; the oldest is deleted to make room for a new one.
  static constexpr size_t kBackupsKept = 10;

  // Keeps `text` (the unreadable value of `key`) under `backupKey`, or under
  // "<backupKey>-2", "-3", ... (always one past the newest) when earlier backups
  // are held; a backup is never overwritten.
  // Empty text (nothing to lose) is not kept. Logs a line either way.
  static void KeepUnreadable(std::string_view key, std::string_view backupKey, std::string_view text);
  // Keeps `text`, the value of `key` as it was before reading repaired it
  // (a record dropped, a value clamped), under `backupKey` in the same way:
  // the first save writes the repaired document over it.
  static void KeepBeforeRepair(std::string_view key, std::string_view backupKey, std::string_view text);

 private:
  // Stores `text` under `backupKey` or its first free numbered form; returns the key used.
  static std::string Keep(std::string_view backupKey, std::string_view text);
};

}  // namespace zv
