#pragma once
// What a run of the game did, counted as it happens for the run report and
// balance runs: mines taken into baskets, mines sold and the coins they paid,
// coins spent on unlock pads, the popups shown and what the welcome back paid.
// Counts start over with every run (tests make one runtime per case).
#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>

namespace zv {

struct PlayCounters {
  uint64_t minesCollected = 0;  // mines put into any character's basket
  uint64_t minesSold = 0;       // mines any character sold for coins
  double coinsEarned = 0;       // coins paid for those mines (pet bonus included)
  uint64_t minesBuilt = 0;      // mines any character built into a monument statue
  // Every coin the player gains, by where it came from (kIncomeSources lists them).
  double counterCoinsEarned = 0;      // the player's sales at a land's sell counter
  double blackMarketCoinsEarned = 0;  // the player's sales at the black market
  double workerCoinsEarned = 0;       // workers' sales
  double treasureCoinsEarned = 0;     // treasure sold to the dealer
  double goldCoinsEarned = 0;         // gold pieces picked up in the layers
  double adCoinsEarned = 0;           // treasure sold to the museum for a rewarded advertisement
  double tunnelCoinsEarned = 0;       // every character's sales in a land's portal
  uint64_t workerMinesSold = 0;       // the mines workers sold (elsewhere than in a portal)
  uint64_t tunnelMinesSold = 0;       // the mines sold in a portal, by anyone
  uint64_t eggsHatched = 0;           // eggs bought (for gems or an advertisement) and hatched
  // Sounds played, by name (a family of variants counts under its name); an
  // entry is made when the sound is first loaded, so a play allocates nothing.
  std::map<std::string, uint64_t, std::less<>> sounds;
  uint64_t soundsDropped = 0;  // plays dropped by a voice budget
  double musicSeconds = 0;     // real seconds the background music sounded (not paused)
  uint64_t coinsSpent = 0;     // coins the player paid into unlock pads, for workers and for pet slots
  // How often each popup was shown.
  struct Popups {
    uint64_t levelUp = 0, unlock = 0, monument = 0, treasure = 0, settings = 0, welcomeBack = 0;
  } popups;
  uint64_t welcomeBackCoins = 0;  // coins the welcome-back reward paid
  uint64_t welcomeBackGems = 0;   // gems it paid
  uint64_t guidanceDone = 0;      // pieces of guidance whose goal the player reached

  // The counters of the current run.
  static PlayCounters& Current();
};

// The sources of income, by the name the report and the timeline give them; a
// new source is a counter above and a line here, and every tool picks it up.
struct IncomeSource {
  std::string_view name;
  double (*coins)(const PlayCounters&);
};
inline constexpr std::array kIncomeSources = {
    IncomeSource{"counterCoinsEarned", [](const PlayCounters& p) { return p.counterCoinsEarned; }},
    IncomeSource{"blackMarketCoinsEarned", [](const PlayCounters& p) { return p.blackMarketCoinsEarned; }},
    IncomeSource{"workerCoinsEarned", [](const PlayCounters& p) { return p.workerCoinsEarned; }},
    IncomeSource{"tunnelCoinsEarned", [](const PlayCounters& p) { return p.tunnelCoinsEarned; }},
    IncomeSource{"treasureCoinsEarned", [](const PlayCounters& p) { return p.treasureCoinsEarned; }},
    IncomeSource{"goldCoinsEarned", [](const PlayCounters& p) { return p.goldCoinsEarned; }},
    IncomeSource{"adCoinsEarned", [](const PlayCounters& p) { return p.adCoinsEarned; }},
    IncomeSource{"welcomeBackCoinsEarned", [](const PlayCounters& p) { return double(p.welcomeBackCoins); }},
};

}  // namespace zv
