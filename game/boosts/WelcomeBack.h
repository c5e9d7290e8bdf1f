#pragma once
// WelcomeBack: the popup that greets a player who was away. At the start of the
// game scene it measures the time since the profile's last visit stamp; after
// more than MinimumTime seconds it opens with coins and gems that grow with the
// whole minutes and hours away, and holds the player until one is claimed: the
// coins, the gems, or both for a rewarded advertisement.
//
// The pending reward lives in the profile: opening clears gotDaily, which
// freezes the visit stamp, so a game ended with the popup open offers it again
// at the next start, measured from the same old stamp.
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace zv {

class GameObject;
class Text;

// The reward's rates: coins and gems for any qualifying absence, per whole
// hour and per whole minute away.
struct WelcomeBackRates {
  int baseCoin = 5;
  int baseGemmer = 5;
  int CoinPerHour = 0;
  int CoinPerMinut = 50;
  int GemmerPerHour = 0;
  int GemmerPerMinut = 10;
};

class WelcomeBack : public Component {
 public:
  // --- authored links ---------------------------------------------------------------
  Ref<GameObject> coins;    // shows the coin amount (a text on it or below it)
  Ref<GameObject> gemmers;  // shows the gem amount
  Ref<GameObject> collect;  // the "both" offer (rewarded advertisement)
  Ref<GameObject> loading;  // shown instead of `collect` when no advertisement is ready

  // --- tuning -----------------------------------------------------------------------
  // The rates every new popup starts with: the design's own, which a balance
  // run's tuning file (--tuning) may change before the game scene is made.
  static inline WelcomeBackRates rates;

  bool available = true;
  int MinimumTime = 15;  // seconds; the time away must exceed it
  int baseCoin = rates.baseCoin;
  int baseGemmer = rates.baseGemmer;
  int CoinPerHour = rates.CoinPerHour;
  int CoinPerMinut = rates.CoinPerMinut;
  int GemmerPerHour = rates.GemmerPerHour;
  int GemmerPerMinut = rates.GemmerPerMinut;

  // The pending reward.
  int getCoins = 0;
  int getGemmer = 0;

  // Called once by the main screen when the game scene starts: opens the popup
  // when the player was away long enough, else refreshes the visit stamp.
  void begin();
  // Click handlers.
  void coinButton();
  void gemmerButton();
  void bothButton();

  // The reward for `seconds` away with these tuning values: {coins, gems}.
  // Kept within 32 bits, however long the absence.
  struct Amounts {
    int coins = 0, gems = 0;
  };
  Amounts RewardFor(int64_t seconds) const;

  void OnEnable() override;

 private:
  void popOut(int64_t seconds);
  void endProcess();
};

}  // namespace zv
