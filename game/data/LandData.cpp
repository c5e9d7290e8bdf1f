/*
 * The setters change the record in memory, then ask LandProfile to save the whole document.
 * OnDepthChange is posted only after the new depth is stored, so a listener that reads Depth()
 * gets the new value.
 */
#include "game/data/LandData.h"

#include <algorithm>

#include "game/core/EventManager.h"
#include "game/data/LandProfile.h"

namespace zv {

void LandData::SetDepth(int value) {
  _depth = value;
  LandProfile::SaveIfRunning();
  if (EventManager* bus = EventManager::Instance()) bus->PostNotification(GameEvent::OnDepthChange, nullptr, landIdx);
}

void LandData::SetTreasureDepth(int value) {
  treasureDepth = value;
  LandProfile::SaveIfRunning();
}

void LandData::SetTreasureIdx(int value) {
  treasureIdx = value;
  LandProfile::SaveIfRunning();
}

bool LandData::IsTileIdExist(int tileId) const {
  return std::find(_tileIds.begin(), _tileIds.end(), tileId) != _tileIds.end();
}

void LandData::AddTileId(int tileId) {
  _tileIds.push_back(tileId);
  LandProfile::SaveIfRunning();
}

void LandData::ClearTileId() {
  _tileIds.clear();
  LandProfile::SaveIfRunning();
}

void LandData::FinishLayer(int depth) {
  std::vector<int> finished;
  // Swapping copies nothing: the tiles are absent during the save call and back, in digging order,
  // before the listeners run.
  finished.swap(_tileIds);
  _depth = depth;
  LandProfile::SaveIfRunning();
  _tileIds.swap(finished);
  if (EventManager* bus = EventManager::Instance()) bus->PostNotification(GameEvent::OnDepthChange, nullptr, landIdx);
  ClearTileId();  // saves again: a listener may have saved the finished tiles back
}

}  // namespace zv
