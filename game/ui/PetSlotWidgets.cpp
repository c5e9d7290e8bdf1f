/*
 * Links a slot panel's children to widgets by name and writes a pet into them. Build runs once per
 * panel and leaves a link empty when its child is missing; Show then skips the empty ones, so a
 * panel may carry only some of the widgets.
 */
#include "game/ui/PetSlotWidgets.h"

#include <charconv>

#include "engine/core/GameObject.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "game/pets/PetBaseData.h"
#include "game/ui/PetSystem.h"

namespace zv {

GameObject* PetSlotWidgets::ChildNamed(const Transform& panel, const char* name) {
  for (int i = 0; i < panel.childCount(); ++i) {
    Transform* c = panel.GetChild(i);
    if (c->gameObject()->name() == name) return c->gameObject();
  }
  return nullptr;
}

void PetSlotWidgets::Build(const Transform& panel) {
  auto text = [&panel](const char* name) -> Text* {
    GameObject* go = ChildNamed(panel, name);
    return go ? go->GetComponentInChildren<Text>(true) : nullptr;
  };
  petName = text("name");
  petCoin = text("num");
  low = ChildNamed(panel, "Lv_Low");
  normal = ChildNamed(panel, "Lv_Normal");
  high = ChildNamed(panel, "Lv_High");
  GameObject* pic = ChildNamed(panel, "pet");
  rawImage = pic ? pic->GetComponent<RawImage>() : nullptr;
}

void PetSlotWidgets::HideBadges() const {
  for (const Ref<GameObject>& badge : {low, normal, high})
    if (badge) badge->SetActive(false);
}

void PetSlotWidgets::Show(const PetBaseData& pet, const PetSystem* system) const {
  if (petName) petName->SetText(pet.name);
  if (petCoin) petCoin->SetText(BuffText(pet.buff));
  // The slot may still show the badge of an earlier pet, so the three go off before one goes on.
  HideBadges();
  // Any rarity other than High or Normal falls to the low badge.
  const Ref<GameObject>& badge = pet.rerity == PetBaseData::RarityStyle::High     ? high
                                 : pet.rerity == PetBaseData::RarityStyle::Normal ? normal
                                                                                  : low;
  if (badge) badge->SetActive(true);
  if (rawImage && system) system->ShowPet(*rawImage, pet);
}

std::string PetSlotWidgets::BuffText(float buff) {
  char buf[32];
  // to_chars writes no terminating zero, so the string is cut at r.ptr: 1.5 gives "1.5x" and 2
  // gives "2x".
  const auto r = std::to_chars(buf, buf + sizeof buf, buff);
  return std::string(buf, r.ptr) + "x";
}

}  // namespace zv
