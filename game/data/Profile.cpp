#include "game/data/Profile.h"

#include <algorithm>
#include <filesystem>

#include "engine/core/Debug.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/core/DateTime.h"
#include "game/core/EventManager.h"
#include "game/data/SaveBackup.h"
#include "game/data/UserDataJson.h"

namespace zv {
namespace {
// Seconds from 0001-01-01 to 1970-01-01 in the proleptic Gregorian calendar.
constexpr int64_t kSecondsBefore1970 = 62135596800;
}  // namespace

int64_t Profile::LocalNowSeconds() { return DateTime::Now().NaiveSeconds() + kSecondsBefore1970; }

void Profile::Awake() {
  // Whatever kind of value the key holds (bytes, a number: a hand edit or
  // another tool) is read as text, so that what cannot be read is kept.
  const std::optional<std::string> stored = PlayerPrefs::GetAnyAsText(SAVE_NAME);
  if (!stored) return;  // a new record reaches the store with the first change
  const std::string& text = *stored;
  SaveReader reader;
  std::unique_ptr<UserData> loaded = UserDataJson::Read(text, PetBaseDataAsset::Shared().get(), reader);
  if (!loaded) {
    SaveBackup::KeepUnreadable(SAVE_NAME, UNREADABLE_NAME, text);
    return;
  }
  reader.LogRepairs(SAVE_NAME);
  if (reader.repairCount() > 0) SaveBackup::KeepBeforeRepair(SAVE_NAME, REPAIRED_NAME, text);
  data = std::move(*loaded);
  lastLoginAtStart_ = data.lastLogin;
}

void Profile::OnDestroy() {
  LeaveStore();  // a change of the last frame is written while the record still exists
  Singleton<Profile>::OnDestroy();
}

void Profile::WriteDocument(std::string& text) const { UserDataJson::Write(data, text); }

void Profile::Save() {
  if (data.gotDaily) data.lastLogin = LocalNowSeconds();
  SaveAtFrameEnd(SAVE_NAME);  // a failure is logged by the store
}

void Profile::SetLevel(int value) {
  data.level = value;
  Save();
}

void Profile::SetLevelAndExp(int level, int exp) {
  data.level = level;
  data.exp = exp;
  Save();
}

void Profile::SetExp(int value) {
  data.exp = value;
  Save();
}

void Profile::SetCoin(float value) {
  data.coin = value;
  Save();
  if (EventManager* bus = EventManager::Instance()) bus->PostNotification(GameEvent::OnCoinChange, this);
}

void Profile::SetGem(int value) {
  data.gem = std::clamp(value, 0, UserData::kMaxGem);
  Save();
  if (EventManager* bus = EventManager::Instance()) bus->PostNotification(GameEvent::OnGemChange, this);
}

bool Profile::BuyPet(int gemPrice, const PetNewData& pet) {
  if (gemPrice < 0 || data.gem < gemPrice) return false;
  data.gem -= gemPrice;
  PetInInventory()->AddPet(&pet);  // saves the whole record, the gems with it
  if (gemPrice > 0)
    if (EventManager* bus = EventManager::Instance()) bus->PostNotification(GameEvent::OnGemChange, this);
  return true;
}

void Profile::SetFirstTimeBuy(bool value) {
  data.firstTimeBuy = value;
  Save();
}

void Profile::SetLastLogin(int64_t value) {
  if (!data.gotDaily) return;
  // The saved text keeps the time of the save; the record in memory keeps `value`.
  data.lastLogin = LocalNowSeconds();
  SaveNow(SAVE_NAME);
  data.lastLogin = value;
}

void Profile::SetGotDaily(bool value) {
  data.gotDaily = value;
  Save();
}

void Profile::SetMagnet(bool value) {
  data.magnet = value;
  Save();
}

PetInventoryData* Profile::PetInInventory() {
  if (!data.petInventoryData) {
    data.petInventoryData = std::make_unique<PetInventoryData>();
    Save();
  }
  // A read record's inventory, too, saves the player's record when it changes.
  PetInventoryData* inventory = data.petInventoryData.get();
  if (!inventory->saver)
    inventory->saver = [] {
      if (Profile* profile = Profile::Instance()) profile->SavePetPetInventoryData();
    };
  return inventory;
}

void Profile::ClearUserData() {
  std::error_code ec;
  std::filesystem::remove(std::filesystem::path(Application::persistentDataPath()) / SAVE_NAME, ec);
  PlayerPrefs::DeleteAll();
}

}  // namespace zv
