#pragma once
// What a run of the game did, counted as it happens for the run report and
// balance runs: mines taken into baskets, mines sold and the coins they paid,
// the popups shown and what the welcome back paid.
// Counts start over with every run (tests make one runtime per case).
#include <cstdint>

namespace zv {

struct PlayCounters {
  uint64_t minesCollected = 0;  // mines put into any character's basket
  uint64_t minesSold = 0;       // mines any character sold for coins
  double coinsEarned = 0;       // coins paid for those mines (pet bonus included)
  // How often each popup was shown.
  struct Popups {
    uint64_t welcomeBack = 0;
  } popups;
  uint64_t welcomeBackCoins = 0;  // coins the welcome-back reward paid
  uint64_t welcomeBackGems = 0;   // gems it paid

  // The counters of the current run.
  static PlayCounters& Current();
};

}  // namespace zv
