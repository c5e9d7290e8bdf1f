#include "game/data/WorkerData.h"

#include <cmath>
#include <string>

#include "game/core/EventManager.h"
#include "game/data/GameFormula.h"
#include "game/data/LandProfile.h"

namespace zv {

void WorkerData::SetLevel(int value) {
  _level = value;
  LandProfile::SaveIfRunning();
}

void WorkerData::SetHired(bool value) {
  _hired = value;
  LandProfile::SaveIfRunning();
  if (EventManager* bus = EventManager::Instance())
    bus->PostNotification(GameEvent::OnHireWorker, nullptr, std::string(name));
}

void WorkerData::SetIsBuildStone(bool value) {
  _isBuildStone = value;
  LandProfile::SaveIfRunning();
}

int WorkerData::Consume() const {
  if (_level == 0) return 100 * (_landIdx + 1);
  const float base = static_cast<float>(_landIdx + 1) * 1.1f;
  // The power is taken in double and rounded to float, then scaled in float.
  const float price = static_cast<float>(std::pow(static_cast<double>(base), _level)) * 100.f;
  // Casting a float at or past 2^31 to int is undefined (it came out as a
  // negative price, a free upgrade): such prices saturate instead.
  if (!(price < 2147483648.f)) return std::isnan(price) ? 0 : 2147483647;
  return static_cast<int>(price);
}

float WorkerData::SpeedRate() const { return GameFormula::GetWorkSpeedRate(_level); }

}  // namespace zv
