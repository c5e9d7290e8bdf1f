#pragma once
// PetEquip: the line of equipped pets behind the player. It builds the line
// from the inventory's equip slots (each pet's model made once, then reused),
// and pays the one-time reward when land 1's pet shop is unlocked.
#include <map>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/MathTypes.h"
#include "engine/core/Ref.h"

namespace zv {

class GameObject;
class LandData;
class PetFollow;
class PetUnlockReward;

class PetEquip : public Component {
 public:
  static constexpr int PET_SHOP = 1;  // the pet shop's unlock type

  Ref<PetUnlockReward> unLockPop;
  float distance = 1.f;
  Vector3 petScale{0.5f, 0.5f, 0.5f};
  std::map<std::string, Ref<PetFollow>> pets;  // every model made so far, by pet name
  std::vector<Ref<PetFollow>> equips;          // the current line, in slot order

  // The resource path of a pet's model: "Prefabs/Animals/land<landidx+1>/<name>".
  static std::string ModelPath(int landidx, const std::string& name);

  // Rebuilds the line from the current equip slots.
  void Equip();

  void Start() override;
  void Update() override;

 private:
  LandData* firstLand_ = nullptr;  // land 1's record while its pet shop is still locked
};

}  // namespace zv
