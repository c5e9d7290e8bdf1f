/*
 * Switches the player's enableMove for popups, looking the player up anew on each call.
 */
#include "game/ui/PopupPlayer.h"

#include "game/characters/Player.h"
#include "game/core/GameManager.h"

namespace zv::PopupPlayer {
namespace {
Player* ThePlayer() {
  GameManager* registry = GameManager::Instance();
  return registry ? registry->Player() : nullptr;
}
void SetMove(bool enable) {
  if (Player* player = ThePlayer()) player->enableMove = enable;
}
}  // namespace

void Hold() { SetMove(false); }

void Release() { SetMove(true); }

void ReleaseUnlessRiding() {
  Player* player = ThePlayer();
  if (!player) return;
  const ElevatorState ride = player->elevatorState;
  // During these three states movement stays off, since switching it on would let the player walk
  // in mid-ride.
  if (ride != ElevatorState::MoveIn && ride != ElevatorState::Run && ride != ElevatorState::MoveOut)
    player->enableMove = true;
}

}  // namespace zv::PopupPlayer
