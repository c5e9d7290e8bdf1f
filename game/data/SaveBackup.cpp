#include "game/data/SaveBackup.h"

#include "engine/core/Debug.h"
#include "engine/storage/PlayerPrefs.h"

namespace zv {

std::string SaveBackup::Keep(std::string_view backupKey, std::string_view text) {
  std::string target(backupKey);
  for (int n = 2; PlayerPrefs::HasKey(target) && PlayerPrefs::GetString(target) != text && n < 100; ++n)
    target = std::string(backupKey) + "-" + std::to_string(n);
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
