#pragma once
// What a run of the game did, counted as it happens for the run report and
// balance runs: mines taken into baskets, mines sold and the coins they paid,
// coins spent on unlock pads and the popups shown.
// Counts start over with every run (tests make one runtime per case).
#include <cstdint>
#include <map>
#include <string>

namespace zv {

struct PlayCounters {
  uint64_t minesCollected = 0;  // mines put into any character's basket
  uint64_t minesSold = 0;       // mines any character sold for coins
  double coinsEarned = 0;       // coins paid for those mines (pet bonus included)
  uint64_t minesBuilt = 0;      // mines any character built into a monument statue
  // Sounds played, by name (a family of variants counts under its name); an
  // entry is made when the sound is first loaded, so a play allocates nothing.
  std::map<std::string, uint64_t, std::less<>> sounds;
  uint64_t soundsDropped = 0;  // plays dropped by a voice budget
  double musicSeconds = 0;     // real seconds the background music sounded (not paused)
  uint64_t coinsSpent = 0;     // coins the player paid into unlock pads
  // How often each popup was shown.
  struct Popups {
    uint64_t levelUp = 0, unlock = 0, monument = 0, treasure = 0, settings = 0;
  } popups;

  // The counters of the current run.
  static PlayCounters& Current();
};

}  // namespace zv
