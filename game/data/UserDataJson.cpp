/*
 * Converts the player's record to and from its JSON document. Write emits the members in a fixed
 * order, and Read starts from a default UserData and overwrites what the document holds, passing
 * each value's bounds to the SaveReader, which gathers the repairs for the caller to judge.
 */
#include "game/data/UserDataJson.h"

#include <limits>

#include "game/data/GameFormula.h"
#include "game/pets/PetInventoryJson.h"

namespace zv {

void UserDataJson::Write(const UserData& data, std::string& out) {
  SaveWriter w(out);
  w.BeginObject();
  w.Key("level").Int(data.level);
  w.Key("exp").Int(data.exp);
  w.Key("coin").Float(data.coin);
  w.Key("gem").Int(data.gem);
  w.Key("firstTimeBuy").Bool(data.firstTimeBuy);
  w.Key("lastLogin").Int(data.lastLogin);
  w.Key("gotDaily").Bool(data.gotDaily);
  w.Key("magnet").Bool(data.magnet);
  // The key is written only together with its value; a key without one would break the document.
  if (data.petInventoryData) PetInventoryJson::Write(*data.petInventoryData, w.Key("petInventoryData"));
  w.EndObject();
}

std::string UserDataJson::Write(const UserData& data) {
  std::string out;
  Write(data, out);
  return out;
}

std::unique_ptr<UserData> UserDataJson::Read(std::string_view text, const PetBaseDataAsset* catalogue,
                                             SaveReader& reader) {
  const std::optional<SaveReader::Json> doc = SaveReader::Parse(text);
  if (!doc || !doc->is_object()) return nullptr;
  auto data = std::make_unique<UserData>();
  // Level must be read before exp, whose upper bound is worked out from the level just stored.
  reader.ReadInt(*doc, "level", data->level, 1, UserData::kMaxLevel);
  // Experience past the level's need never stays: the next dig levels up from need - 1.
  reader.ReadInt(*doc, "exp", data->exp, 0, GameFormula::GetLevelExpMax(data->level) - 1);
  // The upper bound is the largest finite float, so the total cannot be read as infinity.
  reader.ReadFloat(*doc, "coin", data->coin, 0.f, std::numeric_limits<float>::max());
  reader.ReadInt(*doc, "gem", data->gem, 0, UserData::kMaxGem);
  reader.ReadBool(*doc, "firstTimeBuy", data->firstTimeBuy);
  reader.ReadInt64(*doc, "lastLogin", data->lastLogin, 0, UserData::kMaxLastLogin);
  reader.ReadBool(*doc, "gotDaily", data->gotDaily);
  reader.ReadBool(*doc, "magnet", data->magnet);
  // Without the member the pointer stays null, and Profile::PetInInventory makes an inventory on
  // first access.
  if (const SaveReader::Json* pets = SaveReader::Member(*doc, "petInventoryData"))
    data->petInventoryData = PetInventoryJson::Read(*pets, reader, catalogue);
  return data;
}

}  // namespace zv
