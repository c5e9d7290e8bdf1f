#include "game/data/SaveBackup.h"

#include "engine/core/Debug.h"
#include "engine/storage/PlayerPrefs.h"

namespace zv {

void SaveBackup::KeepUnreadable(std::string_view key, std::string_view backupKey, std::string_view text) {
  if (text.empty()) {
    Debug::LogWarning("\"", key, "\" was empty; starting a fresh record");
    return;
  }
  std::string target(backupKey);
  for (int n = 2; PlayerPrefs::HasKey(target) && PlayerPrefs::GetString(target) != text && n < 100; ++n)
    target = std::string(backupKey) + "-" + std::to_string(n);
  PlayerPrefs::SetString(target, text);
  Debug::LogWarning("\"", key, "\" could not be read; kept its text under \"", target, "\" and started a fresh record");
}

}  // namespace zv
