#include "game/data/GameFormula.h"

#include <cassert>
#include <cmath>
#include <cstdio>
#include <limits>

namespace zv {
namespace {
// `value` (a float quotient) rounded to the nearest tenth, halves away from zero,
// written "0.0" and followed by `suffix`. The float's exact value times ten is
// exact in double arithmetic, so the rounding sees the true value.
std::string Tenths(float value, const char* suffix) {
  const long long tenths = std::llround(static_cast<double>(value) * 10.0);
  char buf[48];
  std::snprintf(buf, sizeof buf, "%lld.%lld%s", tenths / 10, tenths % 10, suffix);
  return buf;
}
}  // namespace

bool GameFormula::ValidLand(int land_idx) {
  assert(land_idx >= 0 && land_idx < kLandCount && "land index must be 0..7");
  return land_idx >= 0 && land_idx < kLandCount;
}

int GameFormula::GetLevelCapacity(int level) { return 27 + 3 * level; }

int GameFormula::GetLevelExpMax(int level) { return 4 * level + 46 + ((level + 2) * (level - 1)) / 4; }

int GameFormula::GetUnlockCost(int land_idx, int type) {
  if (type < 0 || type > 3 || !ValidLand(land_idx)) return 0;
  switch (type) {
    case 0:
      return workShopUnlock[land_idx];
    case 1:
      return petShopUnlock[land_idx];
    case 2:
      return momentUnlock[land_idx];
    default:
      return landUnlock[land_idx];
  }
}

int GameFormula::GetMineRate(int land_idx, int type) {
  switch (type) {
    case 0:
      return land_idx + 1;
    case 1:
      return 5 * (land_idx + 1);
    case 2:
      return 10 * (land_idx + 1);
    case 3:
      return 50 * (land_idx + 1);
    default:
      return 0;
  }
}

float GameFormula::GetWorkSpeedRate(int level) { return 1.f + 0.02f * static_cast<float>(level); }

std::string GameFormula::ShowNumber(int num) {
  if (num <= 9999) return std::to_string(num);
  if (num < 1000000) return Tenths(static_cast<float>(num) / 1000.f, "k");
  if (num < 1000000000) return Tenths(static_cast<float>(num) / 1000000.f, "m");
  if (num < std::numeric_limits<int>::max()) return Tenths(static_cast<float>(num) / 1000000000.f, "g");
  return "";
}

std::string GameFormula::ShowNumber(float num) {
  if (num < 10000.f) {
    // Truncated toward zero; a total below the int range shows the smallest int.
    if (num <= static_cast<float>(std::numeric_limits<int>::min()))
      return std::to_string(std::numeric_limits<int>::min());
    return std::to_string(static_cast<int>(num));
  }
  if (num < 1000000.f) return Tenths(num / 1000.f, "k");
  if (num < 1000000000.f) return Tenths(num / 1000000.f, "m");
  if (num < 2147483648.f) return Tenths(num / 1000000000.f, "g");
  return "";  // 2^31 and above (NaN never passes the first test either)
}

float GameFormula::GetPetRate(int land_idx, int rarity_type) {
  return 1.f + 0.1f * static_cast<float>(land_idx + 1) + static_cast<float>(rarity_type * (rarity_type + 1)) / 20.f;
}

int GameFormula::GetPetPrice(int land_idx) { return ValidLand(land_idx) ? petPrice[land_idx] : 0; }

}  // namespace zv
