#pragma once
// PetSlotWidgets: the widgets every pet slot of the pet popups shares (the
// name, the buff, the three rarity badges, the picture), found by the names of
// the slot panel's direct children, and how a pet is shown in them.
#include <string>

#include "engine/core/Ref.h"

namespace zv {

class GameObject;
class PetBaseData;
class PetSystem;
class RawImage;
class Text;
class Transform;

struct PetSlotWidgets {
  Ref<Text> petName;                  // "name"
  Ref<Text> petCoin;                  // "num": the buff
  Ref<GameObject> low, normal, high;  // "Lv_Low", "Lv_Normal", "Lv_High"
  Ref<RawImage> rawImage;             // "pet": the picture

  // Finds the widgets among `panel`'s direct children.
  void Build(const Transform& panel);
  // Hides the three badges.
  void HideBadges() const;
  // The pet's name, buff ("1.5x"), rarity badge and picture.
  void Show(const PetBaseData& pet, const PetSystem* system) const;

  // A buff as the popups write it: the shortest decimal form and "x" (1.5x, 2x).
  static std::string BuffText(float buff);
  // The child of `panel` named `name` (direct children only), or null.
  static GameObject* ChildNamed(const Transform& panel, const char* name);
};

}  // namespace zv
