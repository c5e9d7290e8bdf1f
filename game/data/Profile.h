#pragma once
// Profile: the player's record (UserData), loaded from the preference entry
// "user.dat" when the instance is made and written back whole after every
// change (once a frame however many changes it had: SavedDocument). Coin and
// gem changes are announced on the event bus.
#include <cstdint>
#include <string>

#include "engine/storage/SavedDocument.h"
#include "game/core/Singleton.h"
#include "game/data/UserData.h"

namespace zv {

class Profile : public Singleton<Profile>, public SavedDocument {
 public:
  static constexpr const char* SAVE_NAME = "user.dat";
  // Where an unreadable "user.dat" is kept before the first save replaces it.
  static constexpr const char* UNREADABLE_NAME = "user.dat.unreadable";
  static constexpr const char* REPAIRED_NAME = "user.dat.repaired";  // the text as it was before a repaired read

  UserData data;  // the record in use, owned for the run

  void Awake() override;
  void OnDestroy() override;
  void WriteDocument(std::string& text) const override;

  int Level() const { return data.level; }
  void SetLevel(int value);
  int Exp() const { return data.exp; }
  void SetExp(int value);
  // Both in one save: a game stopped after a level-up keeps neither or both
  // (never the new level with the old level's experience).
  void SetLevelAndExp(int level, int exp);
  float Coin() const { return data.coin; }
  // Stores, saves, then posts OnCoinChange.
  void SetCoin(float value);
  int Gem() const { return data.gem; }
  // Stores, saves, then posts OnGemChange.
  void SetGem(int value);
  bool FirstTimeBuy() const { return data.firstTimeBuy; }
  void SetFirstTimeBuy(bool value);
  int64_t LastLogin() const { return data.lastLogin; }
  // While gotDaily is true: saves, then keeps `value` in the record (the next
  // save stamps the time again). While it is false: nothing.
  void SetLastLogin(int64_t value);
  // The visit stamp as the saved record held it when the game started (0 for a
  // new record): what the welcome back measures from. Any save stamps the
  // record again, and something may save before the main screen starts.
  int64_t LastLoginAtStart() const { return lastLoginAtStart_; }
  bool GotDaily() const { return data.gotDaily; }
  void SetGotDaily(bool value);
  bool Magnet() const { return data.magnet; }
  void SetMagnet(bool value);

  // The pet inventory; made (and saved) on first access when the record has none.
  PetInventoryData* PetInInventory();
  // An egg hatched: `gemPrice` gems spent (0 for an egg paid by an
  // advertisement) and `pet` added, in one save, so that a game stopped at any
  // moment keeps both or neither. False, changing nothing, when the gems do not
  // suffice. Posts OnGemChange after the save when gems were spent.
  bool BuyPet(int gemPrice, const PetNewData& pet);
  // Saves the profile after a change of the pet inventory.
  void SavePetPetInventoryData() { Save(); }

  // Deletes "user.dat" in the data folder and every entry of the preference
  // store. A maintenance operation: no part of the game calls it.
  static void ClearUserData();

  // The current local time in whole seconds since 0001-01-01 00:00.
  static int64_t LocalNowSeconds();

 private:
  void Save();

  int64_t lastLoginAtStart_ = 0;
};

}  // namespace zv
