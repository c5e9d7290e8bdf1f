#pragma once
// GameFormula: every tuning number of the game that is not authored in scene
// content: per-land prices, the level curve, carrying capacity, coin value of a
// mine at each kind of site, the chances of special layers, and the on-screen
// abbreviation of large numbers. Tables indexed by land have 8 entries (land
// index 0..7); a land index outside that range is a caller error (asserted in
// debug builds, 0 in release builds).
#include <array>
#include <string>

namespace zv {

class GameFormula {
 public:
  GameFormula() = delete;

  static constexpr int kLandCount = 8;

  // --- tuning tables ------------------------------------------------------------
  // The prices, chances and boost times a balance run may change at start-up
  // (zorvalune --tuning FILE); the game only reads them.
  // Chance per tile, when a layer is filled, that it gets mines, a gem or gold.
  static inline float mineGenerateRate = 0.6f;
  // Seconds a boost runs: SpeedUp, Capacity, Magnet, Motor.
  static inline std::array<float, 4> adCircleTime = {30, 30, 30, 90};
  static inline float diamondPlaneGenerateRate = 0.05f;  // a new layer is a gem layer
  static inline float goldPlaneGenerateRate = 0.05f;     // a streak of two gold layers starts
  static inline float magnetGenerateRate = 0.06f;        // a new layer gets a magnet
  static inline float speedupGenerateRate = 0.05f;       // a depth change shows the speed-up offer
  // Coins of the unlock pads per land (GetUnlockCost) and gems of an egg (GetPetPrice).
  static inline std::array<int, kLandCount> momentUnlock = {250, 300, 400, 600, 1000, 1500, 2500, 3000};
  static inline std::array<int, kLandCount> workShopUnlock = {25, 100, 200, 400, 800, 1000, 1500, 2000};
  static inline std::array<int, kLandCount> petShopUnlock = {100, 150, 250, 450, 850, 1200, 2000, 2500};
  static inline std::array<int, kLandCount> landUnlock = {300, 850, 1700, 3100, 5800, 10000, 20000, 40000};
  static inline std::array<int, kLandCount> petPrice = {10, 25, 50, 75, 100, 150, 200, 250};

  // Depth a land must reach before unlock site type 0..3 takes coins (the monument waits for 50).
  static constexpr std::array<int, 4> unlockDepth = {0, 0, 50, 0};
  // Depth marks: gem mining opens at 10, the elevator at 100, the tunnel at 1000.
  static constexpr std::array<int, 3> depthMarkList = {10, 100, 1000};
  static constexpr float capacityGenerateRate = 0.05f;             // declared; nothing reads it
  static constexpr float blackMarketGuidanceRate = 1.0f;           // a full load points to the black market
  static constexpr int blackMarketGuidanceLevel = 10;              // lowest player level for that guidance
  static constexpr int blackMarketGuidanceArrowTime = 6;           // back-and-forth loops of the arrow pulse
  static constexpr float blackMarketGuidanceArrowDuration = 1.5f;  // seconds per loop
  static constexpr float blackMarketGuidanceArrowSize = 1.35f;     // factor on the arrow's base scale 0.05

  // Mines the player carries at `level`: 27 + 3 x level.
  static int GetLevelCapacity(int level);
  // Experience (dug tiles) that finishes `level`: 4L + 46 + (L + 2)(L - 1) / 4.
  static int GetLevelExpMax(int level);
  // Coins to unlock site `type` (0 worker shop, 1 pet shop, 2 monument, 3 next land); 0 for other types.
  static int GetUnlockCost(int land_idx, int type);
  // Coins per mine: 0 sell region, 1 black market, 2 and 3 the same once the monument is finished.
  static int GetMineRate(int land_idx, int type);
  // Speed factor of a worker of `level`: 1 + 0.02 x level.
  static float GetWorkSpeedRate(int level);
  // "9999", "12.3k", "1.0m", "2.1g"; "" for the largest int.
  static std::string ShowNumber(int num);
  // The same for a coin total; "" from 2^31 on and for not-a-number.
  static std::string ShowNumber(float num);
  // 1 + 0.1 (land + 1) + r (r + 1) / 20. Nothing calls it.
  static float GetPetRate(int land_idx, int rarity_type);
  // Gem price of an egg in land `land_idx`.
  static int GetPetPrice(int land_idx);

 private:
  // Declared per land; nothing reads it.
  static constexpr std::array<int, kLandCount> momentTotal = {4264, 4541, 4777, 4739, 4910, 4872, 4968, 4857};

  static bool ValidLand(int land_idx);
};

}  // namespace zv
