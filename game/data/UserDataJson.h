#pragma once
// The saved document "user.dat": the player's record as one JSON object, no
// extra white space, members in this order:
// {"level":1,"exp":0,"coin":0.0,"gem":0,"firstTimeBuy":true,"lastLogin":0,
//  "gotDaily":true,"magnet":false,"petInventoryData":{...}}
// (petInventoryData only once the record has an inventory).
#include <memory>
#include <string>
#include <string_view>

#include "game/core/SaveReader.h"
#include "game/data/UserData.h"

namespace zv {

class UserDataJson {
 public:
  // The document into `out` (its capacity is reused).
  static void Write(const UserData& data, std::string& out);
  static std::string Write(const UserData& data);

  // Reads a document tolerantly: missing members keep their defaults, other
  // members are ignored, every value is narrowed into its sound range (level
  // 1..kMaxLevel, exp 0..one below the level's need, coin and gem 0 and up,
  // lastLogin 0..kMaxLastLogin; see PetInventoryJson for the pets). Null when
  // the text is not a JSON object at all. Repairs are noted in `reader`.
  static std::unique_ptr<UserData> Read(std::string_view text, const PetBaseDataAsset* catalogue, SaveReader& reader);
};

}  // namespace zv
