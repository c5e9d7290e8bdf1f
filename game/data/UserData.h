#pragma once
// UserData: the player's own progress, saved as the document "user.dat".
#include <cstdint>
#include <memory>

#include "game/pets/PetInventoryData.h"

namespace zv {

class UserData {
 public:
  // The highest level a saved record is read with. Reaching it takes some 8e10
  // dug tiles; the level formulas stay far inside 32 bits there.
  static constexpr int kMaxLevel = 10000;
  // The latest time stamp: 9999-12-31 23:59:59.
  static constexpr int64_t kMaxLastLogin = 315537897599;
  // The most gems a record holds: gains stop there (read with the same bound,
  // well inside 32 bits so that any sum of a gain and a total is exact).
  static constexpr int kMaxGem = 2000000000;

  int level = 1;                                       // player level
  int exp = 0;                                         // experience in the current level (one point per dug tile)
  float coin = 0;                                      // coin total, a real number
  int gem = 0;                                         // gem total
  bool firstTimeBuy = true;                            // until the first worker is hired or upgraded
  int64_t lastLogin = 0;                               // seconds since 0001-01-01 00:00 local time; 0: never
  bool gotDaily = true;                                // no welcome-back reward waiting to be claimed
  bool magnet = false;                                 // the free magnet boost has been claimed
  std::unique_ptr<PetInventoryData> petInventoryData;  // none until first asked for
};

}  // namespace zv
