#pragma once
// SaveBackup: keeps a saved document that cannot be read. The game then starts
// a fresh record, and its first save would overwrite the player's only copy of
// their progress; the text is kept under a backup key first, so that it can be
// mended by hand.
#include <string>
#include <string_view>

namespace zv {

class SaveBackup {
 public:
  // Keeps `text` (the unreadable value of `key`) under `backupKey`, or under
  // "<backupKey>-2", "-3", ... when an earlier, different backup holds that key.
  // Empty text (nothing to lose) is not kept. Logs a line either way.
  static void KeepUnreadable(std::string_view key, std::string_view backupKey, std::string_view text);
};

}  // namespace zv
