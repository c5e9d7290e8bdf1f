/*
 * Toggles the cover object, doing nothing once it is null.
 */
#include "game/world/LockedLandCover.h"

#include "engine/core/GameObject.h"

namespace zv {

void LockedLandCover::Show(bool shown) {
  if (GameObject* go = cover.get()) go->SetActive(shown);
}

}  // namespace zv
