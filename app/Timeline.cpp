/*
 * Writes a run's progress as CSV rows, built from what the game's singletons and counters hold at
 * the moment of writing. Sample and Finish first ask NewMilestones what has happened since the
 * last call, which it finds by comparing running totals with the ones it remembered, and then
 * decide whether WriteRow is due. Header and WriteRow list the columns separately, so a column
 * added, removed or moved in one has to change at the same place in the other.
 */
#include "app/Timeline.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <iostream>
#include <string_view>

#include "game/characters/Player.h"
#include "game/core/EventManager.h"
#include "game/core/GameManager.h"
#include "game/core/PlayCounters.h"
#include "game/data/GameFormula.h"
#include "game/data/LandProfile.h"
#include "game/data/Profile.h"
#include "game/pets/PetInventoryData.h"
#include "game/services/BaseAdsManager.h"

namespace zv::app {
namespace {
constexpr double kRowSeconds = 60;

// The events that mark a milestone, with the name the timeline gives them.
// Entering a land counts only the first time (see NewMilestones).
struct Milestone {
  GameEvent event;
  std::string_view name;
};
// The order here is the order of these names within one row, whatever order the events came in.
constexpr std::array<Milestone, 10> kMilestones = {{
    {GameEvent::OnLevelup, "levelUp"},
    {GameEvent::OnRegionUnlock, "bridgeOpened"},
    {GameEvent::OnHireWorker, "workerHired"},
    {GameEvent::OnDepthUnlock, "depthUnlocked"},
    {GameEvent::OnFoundTreasure, "treasureFound"},
    {GameEvent::OnMonumentFinish, "monumentFinished"},
    {GameEvent::OnSpeedupActive, "speedBoost"},
    {GameEvent::OnCapacityActive, "capacityBoost"},
    {GameEvent::OnMotorActive, "motorBoost"},
    {GameEvent::OnMagnetActive, "magnetBoost"},
}};

uint64_t Posts(const std::map<GameEvent, uint64_t>& counts, GameEvent e) {
  auto it = counts.find(e);
  return it == counts.end() ? 0 : it->second;
}

// The shortest text that reads back as the same number (coins are real numbers
// that grow into the millions; the stream's six digits would round them).
template <class T>
std::string Number(T value) {
  // to_chars ignores the locale, so a decimal point can't become a comma and split a column. A
  // float stays a float: 0.1f gives 0.1, where widening it to double first would give
  // 0.10000000149011612.
  char text[48];
  const auto [end, ec] = std::to_chars(text, text + sizeof text, value);
  return ec == std::errc() ? std::string(text, end) : std::string("0");
}

// Gives land 0 while there is no manager or player.
int CurrentLand() {
  GameManager* manager = GameManager::Instance();
  Player* player = manager ? manager->Player() : nullptr;
  return player ? player->landIdx : 0;
}
}  // namespace

std::string Timeline::Header() {
  std::string h = "simSeconds,level,exp,coins,gems,coinsEarned,coinsSpent,land";
  for (int i = 0; i < GameFormula::kLandCount; ++i)
    h += ",land" + std::to_string(i) + "Depth,land" + std::to_string(i) + "Workers,land" + std::to_string(i) +
         "Monument";
  for (const IncomeSource& source : kIncomeSources) (h += ',') += source.name;
  h += ",petsOwned,petBonus,adsRequested,adsShown,adsPaid,milestone";
  return h;
}

// Binary mode keeps line ends the same on every platform. If the open fails, the stream tests
// false from then on, and Sample and Finish return at once.
Timeline::Timeline(const std::string& path) : out_(path, std::ios::binary | std::ios::trunc) {
  if (!out_) {
    std::cerr << "zorvalune: cannot write the timeline to " << path << "\n";
    return;
  }
  out_ << Header() << "\n";
}

std::string Timeline::NewMilestones() {
  EventManager* bus = EventManager::Instance();
  // Returns before any remembered total moves, so a later call that finds a bus still reports what
  // happened meanwhile.
  if (!bus) return {};
  const auto& counts = bus->postCounts();
  std::string found;
  auto add = [&found](std::string_view name) {
    if (!found.empty()) found += '|';
    found += name;
  };
  // Milestones the game counts rather than posts.
  const PlayCounters& play = PlayCounters::Current();
  // One name per hatch: with 2 seen and 4 counted, the row gets eggHatched|eggHatched. A total
  // that went down adds nothing and becomes the new starting point.
  for (uint64_t i = eggsSeen_; i < play.eggsHatched; ++i) add("eggHatched");
  for (uint64_t i = welcomeBacksSeen_; i < play.popups.welcomeBack; ++i) add("welcomeBack");
  eggsSeen_ = play.eggsHatched;
  welcomeBacksSeen_ = play.popups.welcomeBack;
  const uint64_t landChanges = Posts(counts, GameEvent::OnLandChange);
  if (landChanges != landChangesSeen_) {
    landChangesSeen_ = landChanges;
    // insert reports true only for a land not yet in the set, so coming back to one adds nothing.
    if (landsEntered_.insert(CurrentLand()).second) add("landOpened");
  }
  for (const Milestone& m : kMilestones) {
    const uint64_t now = Posts(counts, m.event);
    // An event not met before starts at 0, so posts made before the first call count as new.
    uint64_t& seen = seenPosts_[m.event];
    if (now != seen) {
      for (uint64_t i = seen; i < now; ++i) add(m.name);
      seen = now;
    }
  }
  return found;
}

void Timeline::Sample(double simSeconds) {
  if (!out_) return;
  const std::string milestone = NewMilestones();
  // nextMinute_ starts at 0, so the first call writes a row. The margin lets a sum of steps that
  // falls just short, such as 59.9999999999, count as 60.
  const bool minute = simSeconds + 1e-9 >= nextMinute_;
  // Counts on from the due time, not from simSeconds, so a late step doesn't delay the rows after
  // it.
  if (minute) nextMinute_ += kRowSeconds;
  if (minute || !milestone.empty()) WriteRow(simSeconds, milestone);
}

void Timeline::Finish(double simSeconds) {
  if (!out_) return;
  const std::string milestone = NewMilestones();
  // lastRowAt_ starts at -1, so a run that was never sampled still gets its closing row.
  if (simSeconds != lastRowAt_ || !milestone.empty()) WriteRow(simSeconds, milestone);
  out_.flush();
}

void Timeline::WriteRow(double simSeconds, const std::string& milestone) {
  lastRowAt_ = simSeconds;
  Profile* profile = Profile::Instance();
  const PlayCounters& play = PlayCounters::Current();
  char time[32];
  std::snprintf(time, sizeof time, "%.3f", simSeconds);
  out_ << time << ',' << (profile ? profile->Level() : 0) << ',' << (profile ? profile->Exp() : 0) << ','
       << Number(profile ? profile->Coin() : 0.f) << ',' << (profile ? profile->Gem() : 0) << ','
       << Number(play.coinsEarned) << ',' << Number(play.coinsSpent) << ',' << CurrentLand();
  std::array<int, GameFormula::kLandCount> depth{}, workers{}, monument{};
  // Tells a land without a record, which keeps -1, from one whose monumentRemain is 0.
  monument.fill(-1);
  if (const LandProfile* lands = LandProfile::Instance()) {
    for (const auto& land : lands->data.landDatas) {
      // landIdx indexes the arrays below, so a record outside 0..kLandCount-1 would write past
      // their ends.
      if (land->landIdx < 0 || land->landIdx >= GameFormula::kLandCount) continue;
      depth[land->landIdx] = land->_depth;
      monument[land->landIdx] = land->monumentRemain;
      workers[land->landIdx] = static_cast<int>(std::count_if(land->workerDatas.begin(), land->workerDatas.end(),
                                                              [](const WorkerData& w) { return w._hired; }));
    }
  }
  for (int i = 0; i < GameFormula::kLandCount; ++i) out_ << ',' << depth[i] << ',' << workers[i] << ',' << monument[i];
  for (const IncomeSource& source : kIncomeSources) out_ << ',' << Number(source.coins(play));
  PetInventoryData* pets = profile ? profile->PetInInventory() : nullptr;
  out_ << ',' << (pets ? pets->petNewDatas.size() : 0) << ',' << Number(pets ? pets->TotlaBonus() : 1.f);
  const BaseAdsManager::Counters& ads = BaseAdsManager::counters();
  out_ << ',' << ads.adsRequested << ',' << ads.adsShown << ',' << ads.adsPaid << ',' << milestone << '\n';
}

}  // namespace zv::app
