#pragma once
// The game-wide events carried by the event bus. The values are fixed: they
// are stored as 32-bit integers.
#include <any>
#include <cstdint>

namespace zv {

enum class GameEvent : int32_t {
  OnCoinChange = 0,
  OnGemChange = 1,
  OnHireWorker = 2,
  OnMagnetPickup = 3,
  OnMagnetActive = 4,
  OnMagnetInactive = 5,
  OnLevelup = 6,
  OnSpeedupActive = 7,
  OnSpeedupInactive = 8,
  OnCapacityActive = 9,
  OnCapacityInactive = 10,
  OnCapacityShow = 11,
  OnCapacityHide = 12,
  OnMotorActive = 13,
  OnMotorInactive = 14,
  OnLandChange = 15,
  OnDepthChange = 16,
  OnDepthUnlock = 17,
  OnOpenEmploy = 18,
  OnRegionUnlock = 19,
  OnFoundTreasure = 20,
  OnChangeTreasure = 21,
  OnMonumentFinish = 22,
  OnPlayerInLadder = 23,
  OnPlayerInElevator = 24,
};

inline constexpr int kGameEventCount = 25;

// The event's name as written in the game ("OnCoinChange"); "?" for other values.
const char* GameEventName(GameEvent e);

// The land index an event carries as its boxed int (-1 when it carries none).
int EventLandIndex(const std::any& param);

}  // namespace zv
