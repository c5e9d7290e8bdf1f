/*
 * Puts a saved text aside in the preference store, so that the next save under its own key cannot
 * destroy it. Both public calls go through Keep, which gathers the keys BackupNumber recognises,
 * orders them by number, reuses a backup that already holds the same text and otherwise writes one
 * past the newest.
 */
#include "game/data/SaveBackup.h"

#include <algorithm>
#include <charconv>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/storage/PlayerPrefs.h"

namespace zv {

namespace {
// Which backup of `backupKey` the key `key` is: 1 for the key itself, n for
// "<backupKey>-<n>", 0 when it is none.
long BackupNumber(std::string_view backupKey, std::string_view key) {
  if (key.substr(0, backupKey.size()) != backupKey) return 0;
  const std::string_view rest = key.substr(backupKey.size());
  if (rest.empty()) return 1;
  if (rest.size() < 2 || rest[0] != '-') return 0;
  long n = 0;
  const auto [end, ec] = std::from_chars(rest.data() + 1, rest.data() + rest.size(), n);
  // The digits must fill the whole rest and give at least 2: "-3" is backup 3, while "-3x", "-1"
  // or a number too large for long is none, so such a key is neither counted nor deleted.
  return ec == std::errc() && end == rest.data() + rest.size() && n >= 2 ? n : 0;
}
}  // namespace

std::string SaveBackup::Keep(std::string_view backupKey, std::string_view text) {
  std::vector<std::pair<long, std::string>> held;  // this key's backups, oldest first
  for (std::string& key : PlayerPrefs::Store().Keys())
    if (const long n = BackupNumber(backupKey, key)) held.emplace_back(n, std::move(key));
  // Sorted by number, not by key text, which would put "-10" before "-2"; the next number and the
  // choice of the oldest both rest on this order.
  std::sort(held.begin(), held.end());
  for (const auto& [n, key] : held)
    if (PlayerPrefs::GetAnyAsText(key) == text) return key;  // already kept
  const long next = held.empty() ? 1 : held.back().first + 1;
  // With the plain key and "-2" to "-10" held, next is 11: the loop below deletes the plain key,
  // and ten are held again after the write.
  const std::string target = next == 1 ? std::string(backupKey) : std::string(backupKey) + "-" + std::to_string(next);
  // Never over an earlier backup: the oldest go once kBackupsKept are held.
  for (size_t i = 0; held.size() - i >= kBackupsKept; ++i) {
    PlayerPrefs::DeleteKey(held[i].second);
    Debug::LogWarning("deleted the oldest backup \"", held[i].second, "\"; the newest ", kBackupsKept - 1, " and \"",
                      target, "\" are kept");
  }
  PlayerPrefs::SetString(target, text);
  return target;
}

void SaveBackup::KeepUnreadable(std::string_view key, std::string_view backupKey, std::string_view text) {
  if (text.empty()) {
    Debug::LogWarning("\"", key, "\" was empty; starting a fresh record");
    return;
  }
  const std::string target = Keep(backupKey, text);
  Debug::LogWarning("\"", key, "\" could not be read; kept its text under \"", target, "\" and started a fresh record");
}

void SaveBackup::KeepBeforeRepair(std::string_view key, std::string_view backupKey, std::string_view text) {
  const std::string target = Keep(backupKey, text);
  Debug::LogWarning("\"", key, "\" was read with repairs; kept its text as it was under \"", target, "\"");
}

}  // namespace zv
