#include "game/sites/TeleportationTunnelUpdate.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/characters/Pawn.h"
#include "game/core/PlayCounters.h"
#include "game/data/GameFormula.h"
#include "game/data/Profile.h"
#include "game/pets/PetInventoryData.h"
#include "game/sites/TeleportationTunnel.h"
#include "game/sites/TradeSite.h"
#include "game/world/WorldPawn.h"

namespace zv {
namespace {
// The counter's price types: before and after the land's monument is complete.
constexpr int kBasePrice = 0, kMonumentPrice = 2;

size_t IndexOf(const auto& pool, const auto* item) {
  for (size_t i = 0; i < pool.size(); ++i)
    if (pool[i].get() == item) return i;
  return pool.size();
}
}  // namespace

void TeleportationTunnelUpdate::OnEnable() {
  if (tunnel) tunnel->MoveToHole();
}

void TeleportationTunnelUpdate::OnTriggerEnter(Collider& other) {
  if (Pawn* pawn = TradeSite::PawnOf(other)) Sell(*pawn);
}

float TeleportationTunnelUpdate::Sell(Pawn& pawn) {
  if (pawn.mineList.empty()) return 0.f;
  // The basket's grouping by land, and where each mine was carried.
  for (std::vector<int>& g : groups_) g.clear();
  for (const auto& [land, slots] : pawn.mineDict)
    if (land >= 0 && land < GameFormula::kLandCount) groups_[static_cast<size_t>(land)] = slots;
  positions_.clear();
  for (const Ref<GameObject>& m : pawn.mineList) {
    positions_.push_back(m ? m->transform()->position() : pawn.transform()->position());
    if (m) Tweens::Kill(m->transform());  // a mine still flying into the basket stops here
  }
  const int count = static_cast<int>(pawn.mineList.size());

  // Every land's mines at its own counter's price; the pets' bonus counts for
  // every character's sale here, workers' too.
  Profile* profile = Profile::Instance();
  PetInventoryData* pets = profile ? profile->PetInInventory() : nullptr;
  const float bonus = pets ? pets->TotlaBonus() : 1.f;
  float coins = 0.f;
  for (int land = 0; land < GameFormula::kLandCount; ++land) {
    const auto n = static_cast<float>(groups_[static_cast<size_t>(land)].size());
    if (n == 0.f) continue;
    const int type = TradeSite::MonumentComplete(land) ? kMonumentPrice : kBasePrice;
    coins += bonus * static_cast<float>(GameFormula::GetMineRate(land, type)) * n;
  }

  // Paid and emptied in one step: the store writes both at the end of this
  // frame, so a game stopped during the show keeps the coins and not the mines.
  pawn.ClearBasket();
  if (pawn.IsPlayer()) pawn.SetFull(false);
  if (profile) profile->SetCoin(profile->Coin() + coins);
  PlayCounters& counters = PlayCounters::Current();
  counters.minesSold += static_cast<uint64_t>(count);
  counters.coinsEarned += coins;
  counters.tunnelMinesSold += static_cast<uint64_t>(count);
  counters.tunnelCoinsEarned += coins;

  const WorldPawn* player = WorldPawn::ThePlayer();
  if (tunnel && player && player->landIdx == tunnel->landIdx()) SellRegion(coins, count);
  return coins;
}

const std::shared_ptr<Material>& TeleportationTunnelUpdate::MineColor(int land) {
  std::shared_ptr<Material>& mat = mineColorDic[static_cast<size_t>(land)];
  if (!mat)
    if (Material* m = Resources::Load<Material>("Entities/Materials/Land" + std::to_string(land + 1) + "/MineBlink"))
      mat = m->shared_from_this();
  return mat;
}

void TeleportationTunnelUpdate::SellRegion(float coin, int count) {
  TeleportationTunnel* t = tunnel.get();
  if (!t || !t->teleportation || !t->teleportation->gameObject()->activeInHierarchy()) return;
  t->GetMines(count, flying_);
  const int n = static_cast<int>(flying_.size());
  if (n == 0) return;
  const Vector3 end = t->holeCenter ? t->holeCenter->position() : t->HolePosition();
  const Vector3 control = t->holeTopCenter ? t->holeTopCenter->position() : end;

  // Coloured before they are shown, so the renderer never sees them in their old looks.
  for (int land = 0; land < GameFormula::kLandCount; ++land) {
    const std::vector<int>& slots = groups_[static_cast<size_t>(land)];
    if (slots.empty()) continue;
    const std::shared_ptr<Material>& mat = MineColor(land);
    if (!mat) continue;
    for (int p : slots)
      if (p >= 0 && p < n)
        if (auto* r = flying_[static_cast<size_t>(p)]->GetComponent<Renderer>()) r->SetSharedMaterial(mat);
  }
  // A big basket shows every y-th mine, so about a hundred fly at most.
  const int y = (n + kMaxShown - 1) / kMaxShown;
  for (int i = 0; i < n; ++i) {
    if (i % y != 0) continue;
    flying_[static_cast<size_t>(i)]->transform()->SetPosition(positions_[static_cast<size_t>(i)]);
    flying_[static_cast<size_t>(i)]->SetActive(true);
  }
  // The shown ones, highest first.
  std::erase_if(flying_, [](const GameObject* m) { return !m->activeSelf(); });
  std::sort(flying_.begin(), flying_.end(), [](const GameObject* a, const GameObject* b) {
    return a->transform()->position().y > b->transform()->position().y;
  });
  std::array<Vector3, kPathPoints> path;
  for (GameObject* m : flying_) {
    Transform* mt = m->transform();
    const Vector3 from = mt->position();
    for (int k = 1; k <= kPathPoints; ++k)
      path[static_cast<size_t>(k - 1)] =
          TeleportationTunnel::GetBezierPoint(static_cast<float>(k) / kPathPoints, from, control, end);
    Ref<GameObject> mine(m);
    DOPath(mt, path, kFlightTime, PathType::Linear, 10).OnComplete([mine, end] {
      if (!mine) return;
      mine->SetActive(false);  // back in the pool
      mine->transform()->SetPosition(end);
    });
  }

  // "+coins" rises from the portal: it stands a second at holeCenter, then
  // follows its anchor up to textTop for a second, and goes back into the pool.
  Text* text = t->GetText();
  Transform* anchor = t->GetTextPos();
  if (!text || !anchor) return;
  const size_t ti = IndexOf(t->texts, text), ai = IndexOf(t->textsGroup, anchor);
  text->SetText("+" + GameFormula::ShowNumber(static_cast<int>(coin)));
  t->ShowText(ti, ai);  // taken now: a second sale in this frame finds other ones
  const Vector3 top = t->textTop ? t->textTop->position() : end;
  // One tween with a delay rather than a sequence: no list of steps to make per sale.
  DOMove(anchor, top, kTextRise)
      .SetDelay(kTextWait)
      .OnUpdate([this, ti, ai] {
        if (tunnel) tunnel->FollowAnchor(ti, ai);
      })
      .OnComplete([this, ti, ai] {
        if (tunnel) tunnel->HideText(ti, ai);
      })
      .SetLink(this);
}

}  // namespace zv
