/*
 * Looks up event names by table position and unpacks the land index, each with a fallback value.
 */
#include "game/core/GameEvent.h"

namespace zv {

const char* GameEventName(GameEvent e) {
  // Indexed by enum value, so the order must follow GameEvent: value 6 gives "OnLevelup".
  static const char* const kNames[kGameEventCount] = {
      "OnCoinChange",       "OnGemChange",      "OnHireWorker",     "OnMagnetPickup",    "OnMagnetActive",
      "OnMagnetInactive",   "OnLevelup",        "OnSpeedupActive",  "OnSpeedupInactive", "OnCapacityActive",
      "OnCapacityInactive", "OnCapacityShow",   "OnCapacityHide",   "OnMotorActive",     "OnMotorInactive",
      "OnLandChange",       "OnDepthChange",    "OnDepthUnlock",    "OnOpenEmploy",      "OnRegionUnlock",
      "OnFoundTreasure",    "OnChangeTreasure", "OnMonumentFinish", "OnPlayerInLadder",  "OnPlayerInElevator",
  };
  const auto i = static_cast<int>(e);
  return i >= 0 && i < kGameEventCount ? kNames[i] : "?";
}

int EventLandIndex(const std::any& param) {
  // The pointer form of any_cast gives null, not an exception, when param is empty or holds
  // another type.
  const int* land = std::any_cast<int>(&param);
  return land ? *land : -1;
}

}  // namespace zv
