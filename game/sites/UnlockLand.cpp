/*
 * Activates its own object first and posts OnRegionUnlock after that, so whoever handles the event
 * finds the object already switched on.
 */
#include "game/sites/UnlockLand.h"

#include "game/core/EventManager.h"
#include "game/fx/SoundManager.h"

namespace zv {

void UnlockLand::InitState(bool, const std::shared_ptr<Material>&, int, const GameObject*) {}

void UnlockLand::ShowAnim() {
  if (SoundManager* sound = SoundManager::Instance()) sound->PlaySFX("Unlock", 1.f);
  gameObject()->SetActive(true);
  if (EventManager* bus = EventManager::Instance()) bus->PostNotification(GameEvent::OnRegionUnlock, this);
}

}  // namespace zv
