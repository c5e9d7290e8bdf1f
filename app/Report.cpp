/*
 * Collects the end state of a run into one JSON document and writes it out. BuildReport takes the
 * frame figures from RunStats and reads everything else from live game objects and shared
 * counters, so it has to run before those are torn down. Its helpers each return or fill a
 * fragment and cope with a missing profile, land profile or game manager. Members print in the
 * order they are first assigned, so moving an assignment changes the file's layout.
 */
#include "app/Report.h"

#include <algorithm>
#include <fstream>
#include <iostream>

#include "engine/core/Debug.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/boosts/ArrowGroup.h"
#include "game/core/EventManager.h"
#include "game/core/GameManager.h"
#include "game/core/PlayCounters.h"
#include "game/data/LandProfile.h"
#include "game/data/Profile.h"
#include "game/data/UserDataJson.h"
#include "game/services/BaseAdsManager.h"

namespace zv::app {
namespace {
// The player's record as the game holds it, in the shape of its saved document.
// Parsed back with double numbers: the coin total keeps its shortest float text.
nlohmann::ordered_json ProfileReport() {
  Profile* profile = Profile::Instance();
  // nullptr converts to a JSON null, so the member is still present when there is no profile.
  if (!profile) return nullptr;
  return nlohmann::ordered_json::parse(UserDataJson::Write(profile->data));
}

// One entry per land record, by land index.
nlohmann::ordered_json LandsReport() {
  // Made an array at once: a default value would print as null, not [], when there are no lands.
  nlohmann::ordered_json lands = nlohmann::ordered_json::array();
  LandProfile* landProfile = LandProfile::Instance();
  if (!landProfile) return lands;
  std::vector<const LandData*> records;
  // Sorting borrowed pointers leaves the order of the game's own records alone. No record may be
  // null, as the comparison reads through the pointers.
  for (const auto& land : landProfile->data.landDatas) records.push_back(land.get());
  std::sort(records.begin(), records.end(),
            [](const LandData* a, const LandData* b) { return a->landIdx < b->landIdx; });
  for (const LandData* land : records) {
    nlohmann::ordered_json l;
    l["landIdx"] = land->landIdx;
    l["depth"] = land->_depth;
    l["tileIds"] = land->_tileIds;
    int hired = 0;
    nlohmann::ordered_json levels = nlohmann::ordered_json::array();
    for (const WorkerData& w : land->workerDatas) {
      // Levels are listed for unhired workers too: levels 2, 1, 1 with only the first hired give
      // workersHired 1 and workerLevels [2, 1, 1].
      hired += w._hired ? 1 : 0;
      levels.push_back(w._level);
    }
    l["workersHired"] = hired;
    l["workerLevels"] = levels;
    l["unlockRemain"] = land->unlockRemain;
    l["monumentRemain"] = land->monumentRemain;
    l["treasureDepth"] = land->treasureDepth;
    l["treasureIdx"] = land->treasureIdx;
    l["foundTreasureIdx"] = land->foundTreasureIdx;
    lands.push_back(std::move(l));
  }
  return lands;
}

// Each land's guidance: the pieces done so far (of ten) and the one running.
nlohmann::ordered_json GuidanceReport() {
  nlohmann::ordered_json lands = nlohmann::ordered_json::array();
  GameManager* registry = GameManager::Instance();
  // Without a registry the loop ends before its first pass. Lands 0 to 7 are asked for, and one
  // without a group is skipped, so landIdx, not the position, tells entries apart.
  for (int i = 0; registry && i < 8; ++i) {
    const Land* land = registry->GetLand(i);
    const ArrowGroup* group = land ? ArrowGroup::Of(*land) : nullptr;
    if (!group) continue;
    nlohmann::ordered_json g;
    g["landIdx"] = i;
    g["piecesDone"] = group->DoneCount();
    // The sign is tested before the cast, because -1 as a size_t would index far past the names.
    g["running"] = group->idx >= 0 ? std::string(ArrowGroup::kPieceNames[static_cast<size_t>(group->idx)]) : "";
    lands.push_back(std::move(g));
  }
  return lands;
}

void AddSavedGame(nlohmann::ordered_json& r) {
  r["profile"] = ProfileReport();
  r["lands"] = LandsReport();
}
}  // namespace

nlohmann::ordered_json BuildReport(const RunStats& stats) {
  nlohmann::ordered_json r;
  r["frames"] = stats.frames;
  r["simSeconds"] = stats.simSeconds;
  r["wallSeconds"] = stats.wallSeconds;
  AddSavedGame(r);
  // True when the run ended with changes the store could not write (a full disk).
  r["savingStopped"] = PlayerPrefs::Store().savingStopped();
  nlohmann::ordered_json events = nlohmann::ordered_json::object();
  if (EventManager* bus = EventManager::Instance())
    for (const auto& [event, count] : bus->postCounts()) events[GameEventName(event)] = count;
  const PlayCounters& play = PlayCounters::Current();
  r["counters"]["minesCollected"] = play.minesCollected;
  r["counters"]["minesSold"] = play.minesSold;
  r["counters"]["coinsEarned"] = play.coinsEarned;
  r["counters"]["minesBuilt"] = play.minesBuilt;
  r["counters"]["workerMinesSold"] = play.workerMinesSold;
  r["counters"]["tunnelMinesSold"] = play.tunnelMinesSold;
  // Each source's name becomes a key beside the fixed ones, so a name equal to one already set
  // would replace its figure.
  for (const IncomeSource& source : kIncomeSources) r["counters"][std::string(source.name)] = source.coins(play);
  r["counters"]["coinsSpent"] = play.coinsSpent;
  r["counters"]["popups"] = {{"levelUp", play.popups.levelUp},   {"unlock", play.popups.unlock},
                             {"monument", play.popups.monument}, {"treasure", play.popups.treasure},
                             {"settings", play.popups.settings}, {"welcomeBack", play.popups.welcomeBack}};
  r["counters"]["welcomeBackCoins"] = play.welcomeBackCoins;
  r["counters"]["welcomeBackGems"] = play.welcomeBackGems;
  r["counters"]["guidanceDone"] = play.guidanceDone;
  // Placed after counters, which already exists by now; the later counters assignments go into
  // that same object.
  r["guidance"] = GuidanceReport();
  r["counters"]["eggsHatched"] = play.eggsHatched;
  const BaseAdsManager::Counters& ads = BaseAdsManager::counters();
  r["counters"]["adsRequested"] = ads.adsRequested;
  r["counters"]["adsShown"] = ads.adsShown;
  r["counters"]["adsPaid"] = ads.adsPaid;
  // What the advertisements paid for, by the reward's label (boosts: Accelerate,
  // Capacity, Magnet, Moto; also Pet, WelcomeBoth, Treasue, Black...).
  nlohmann::ordered_json paidFor = nlohmann::ordered_json::object();
  // Type 0 is left out; the others appear even with a count of zero.
  for (size_t type = 1; type < ads.paidByType.size(); ++type)
    paidFor[BaseAdsManager::RewardTypeName(static_cast<BaseAdsManager::RewardType>(type))] = ads.paidByType[type];
  r["counters"]["adsPaidFor"] = paidFor;
  r["counters"]["interstitialsShown"] = ads.interstitialsShown;
  r["counters"]["appOpenAdsShown"] = ads.appOpenAdsShown;
  r["counters"]["events"] = events;
  // What the player heard: plays per sound, plays a voice budget dropped, and
  // the seconds of background music.
  nlohmann::ordered_json sounds = nlohmann::ordered_json::object();
  for (const auto& [name, count] : play.sounds) sounds[name] = count;
  r["counters"]["sounds"] = sounds;
  r["counters"]["soundsDropped"] = play.soundsDropped;
  r["counters"]["musicSeconds"] = play.musicSeconds;
  return r;
}

bool WriteReport(const nlohmann::ordered_json& report, const std::string& target) {
  // Built before the target is opened: dump throws on text that is not valid UTF-8, and an
  // existing report is then left as it was.
  const std::string text = report.dump(2) + "\n";
  if (target == "-") {
    std::cout << text << std::flush;
    return true;
  }
  std::ofstream out(target, std::ios::binary | std::ios::trunc);
  out << text;
  if (!out) {
    std::cerr << "zorvalune: cannot write the report to " << target << "\n";
    return false;
  }
  return true;
}

}  // namespace zv::app
