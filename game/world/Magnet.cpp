/*
 * Waits in Normal for the player, shrinks, then removes itself, clears the land's magnet state and
 * announces the pickup.
 */
#include "game/world/Magnet.h"

#include "engine/core/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "game/core/EventManager.h"
#include "game/core/GameManager.h"
#include "game/world/Land.h"
#include "game/world/WorldPawn.h"

namespace zv {

void Magnet::Update() {
  if (magnetState != MagnetState::Normal) return;
  WorldPawn* player = WorldPawn::ThePlayer();
  if (!player || player->landIdx != landIdx) return;
  if (Distance(player->transform()->position(), transform()->position()) < pickupDistance) {
    // Set before the shrink, so the next frame's Update returns early and can't start a second
    // one.
    magnetState = MagnetState::Collect;
    DOScale(transform(), 0.f, kShrinkSeconds).OnComplete([this] { PickedUp(); }).SetLink(this);
  }
}

void Magnet::PickedUp() {
  magnetState = MagnetState::End;
  // Destruction waits for the end of the frame, so this object can still send the event below.
  Destroy(gameObject());
  GameManager* registry = GameManager::Instance();
  if (Land* land = registry ? registry->GetLand(landIdx) : nullptr) land->SetMagetState(MagnetState::None);
  if (EventManager* bus = EventManager::Instance())
    bus->PostNotification(GameEvent::OnMagnetPickup, this, std::any(landIdx));
}

}  // namespace zv
