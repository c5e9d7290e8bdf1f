// The pawn's basket: picking mines up, stacking them, and unloading them one
// by one into a sell point or a monument statue.
#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/characters/BuildStatus.h"
#include "game/characters/Pawn.h"
#include "game/core/PlayCounters.h"
#include "game/data/Profile.h"
#include "game/fx/GameVibrate.h"
#include "game/fx/SoundManager.h"
#include "game/pets/PetInventoryData.h"
#include "game/world/Mine.h"

namespace zv {

namespace {
constexpr float kMineFlightTime = 0.2f;  // seconds an unloaded mine flies to its drop point
constexpr float kMineFlightRise = 1.f;   // units the flight's midpoint is raised
constexpr float kSlot = 0.2f;            // units between neighbouring mines in the basket
}  // namespace

void Pawn::Start() {
  // One repeating ticker each, paused and resumed by the sites.
  sellSequence_ = Tweens::NewSequence()
                      .AppendCallback([this] { SellTick(); })
                      .AppendInterval(SELL_INTERVAL)
                      .SetLoops(-1)
                      .SetAutoKill(false)
                      .SetLink(this)
                      .Pause();
  buildSequence_ = Tweens::NewSequence()
                       .AppendCallback([this] { BuildTick(); })
                       .AppendInterval(SELL_INTERVAL)
                       .SetLoops(-1)
                       .SetAutoKill(false)
                       .SetLink(this)
                       .Pause();
}

bool Pawn::CheckMineCapacity() const { return static_cast<int>(mineList.size()) < GetMineMax(); }

int Pawn::MineCount(int land) const {
  auto it = mineDict.find(land);
  return it == mineDict.end() ? 0 : static_cast<int>(it->second.size());
}

Vector3 Pawn::SlotPos(int n) {
  const int inLayer = n % 6;  // six to a layer: three across, two deep
  return {kSlot * static_cast<float>(inLayer % 3), kSlot * static_cast<float>(n / 6),
          -kSlot * static_cast<float>(inLayer / 3)};
}

Vector3 Pawn::GetMinePos() const { return SlotPos(static_cast<int>(mineList.size())); }

void Pawn::AddToBasket(GameObject& mine) {
  mineList.emplace_back(&mine);
  mineDict[landIdx].push_back(static_cast<int>(mineList.size()) - 1);
}

void Pawn::CollectMine(Mine& mine) {
  if (basket && !basket->activeSelf()) basket->SetActive(true);
  if (!CheckMineCapacity() && !mine.IsMagnetic()) return;  // a full basket leaves it lying
  mine.Collected();
  Transform* t = mine.transform();
  t->SetParent(minePos ? minePos.get() : transform(), true);
  Ref<Mine> taken(&mine);
  const bool player = IsPlayer();
  // The clink climbs as the basket fills; it sounds when the ore lands.
  const float fill = static_cast<float>(mineList.size() + 1) / static_cast<float>(std::max(1, GetMineMax()));
  DOLocalMove(t, GetMinePos(), COLLECT_TIME).OnComplete([taken, player, fill] {
    if (!taken) return;
    taken->mineState = Mine::MineState::Bag;
    if (!player) return;
    GameVibrate::LowVibrate();
    SoundManager::PlayAt("collect", fill);
  });
  AddToBasket(*mine.gameObject());
  ++PlayCounters::Current().minesCollected;
  onCollectMine();
}

void Pawn::ClearBasket() {
  for (Ref<GameObject>& m : mineList)
    if (m) Destroy(m.get());
  mineList.clear();
  mineDict.clear();
}

void Pawn::StartSell(int land_idx, int rate, Transform& drop_pos) {
  isSelling = true;
  SetFull(false);
  mineMoveParent_ = Ref<Transform>(&drop_pos);
  sellData_ = SellData(land_idx, rate);
  mineMovePos_ = drop_pos.position();
  if (IsPlayer()) GameVibrate::LowVibrate();
  sellSequence_.Play();
}

void Pawn::StartBuild(int land_idx, BuildStatus& status) {
  SetFull(false);
  buildStatus_ = Ref<BuildStatus>(&status);
  sellData_ = SellData(land_idx, 0);
  mineMoveParent_ = status.mineGroup;
  buildSequence_.Play();
}

void Pawn::HideBasketIfEmpty() {
  if (mineList.empty() && basket) basket->SetActive(false);
}

void Pawn::StopSell() {
  sellSequence_.Pause();
  isSelling = false;
  HideBasketIfEmpty();
  onStopSell();
}

void Pawn::StopBuild() {
  buildSequence_.Pause();
  HideBasketIfEmpty();
  onStopSell();
}

void Pawn::SellTick() {
  if (!MoveMine(true)) return;
  Profile* profile = Profile::Instance();
  if (!profile) return;
  // Only the player's sales earn the pets' bonus; fractional coins are kept.
  PetInventoryData* pets = IsPlayer() ? profile->PetInInventory() : nullptr;
  const float paid = (pets ? pets->TotlaBonus() : 1.f) * static_cast<float>(sellData_.rate);
  profile->SetCoin(profile->Coin() + paid);
  PlayCounters& counters = PlayCounters::Current();
  ++counters.minesSold;
  counters.coinsEarned += paid;
  if (IsPlayer()) SoundManager::Play("coin");
  PlayCoinEffect(static_cast<int>(paid));
}

void Pawn::BuildTick() {
  if (!buildStatus_) {
    StopBuild();
    return;
  }
  mineMovePos_ = buildStatus_->GetMinePos();
  if (!MoveMine(false)) return;
  if (buildStatus_->AddMine()) StopBuild();
}

bool Pawn::MoveMine(bool isSell) {
  std::vector<int>& own = mineDict[sellData_.landIdx];
  if (own.empty()) {
    if (isSell)
      StopSell();
    else
      StopBuild();
    return false;
  }
  const int p = own.back();
  Ref<GameObject> mine = mineList[static_cast<size_t>(p)];
  // Close the gap: every newer mine of another land drops one slot. Each goes
  // to the layout place of its new slot (copying the place of the mine below
  // would go wrong once that one had already dropped); one still flying in
  // lands at once.
  for (auto& [land, slots] : mineDict) {
    if (land == sellData_.landIdx) continue;
    for (auto it = slots.rbegin(); it != slots.rend() && *it > p; ++it) {
      const int e = *it;
      if (GameObject* moved = mineList[static_cast<size_t>(e)].get()) {
        Tweens::Kill(moved->transform(), true);
        moved->transform()->SetLocalPosition(SlotPos(e - 1));
      }
      *it = e - 1;
    }
  }
  mineList.erase(mineList.begin() + p);
  own.pop_back();
  if (mine) {
    Transform* t = mine->transform();
    Tweens::Kill(t);  // a mine still flying in lands now
    t->SetParent(mineMoveParent_ ? mineMoveParent_.get() : nullptr, true);
    const Vector3 from = t->position();
    const Vector3 mid = 0.5f * (from + mineMovePos_) + Vector3{0.f, kMineFlightRise, 0.f};
    DOPath(t, {from, mid, mineMovePos_}, kMineFlightTime, PathType::CatmullRom, 10)
        .SetEase(Ease::Linear)
        .OnComplete([mine] {
          if (mine) Destroy(mine.get());
        });
  }
  return true;
}

}  // namespace zv
