/*
 * Runs a pad from set-up to opening. SetInit reads the price and the saved remainder and puts the
 * pad into one of four states: inert, waiting for depth, payable or open. A player entering the
 * trigger starts a tween that feeds Pay in small steps, and FinishCost then either opens the
 * facility or leaves the pad ready for another visit. The member remainCoin drives the label, the
 * ring and the opening, and Pay saves it at each step that takes coins.
 */
#include "game/sites/UnlockRegion.h"

#include <algorithm>
#include <string>

#include "engine/physics/BoxCollider.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"
#include "engine/render/TextMesh.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/core/EventManager.h"
#include "game/core/PlayCounters.h"
#include "game/data/GameFormula.h"
#include "game/data/LandData.h"
#include "game/data/LandProfile.h"
#include "game/data/Profile.h"
#include "game/sites/TradeSite.h"
#include "game/sites/UnlockItem.h"
#include "game/world/Land.h"

namespace zv {

void UnlockRegion::Awake() {
  // A copy per pad, because ShowRemain writes this pad's own progress into the material and a
  // shared one would change every ring using it.
  if (originfillMat) fillMat = std::make_shared<Material>(*originfillMat);
  if (progressBar && fillMat) progressBar->SetSharedMaterial(fillMat);
}

void UnlockRegion::SetShown(const Ref<GameObject>& go, bool shown) {
  if (go) go->SetActive(shown);
}

void UnlockRegion::SetTrigger(bool enabled) {
  if (unlockCollider) unlockCollider->SetEnabled(enabled);
}

void UnlockRegion::ShowRemain() {
  if (unlockTxt) unlockTxt->SetText(GameFormula::ShowNumber(remainCoin));
  // The value is the unpaid share of a full circle: 50 owed of 200 gives 90, and nothing owed
  // gives 0. A price of 0 is skipped to avoid dividing by it.
  if (fillMat && unlockCoin > 0)
    fillMat->SetFloat(ShaderIds::Arc2(), static_cast<float>(remainCoin) / static_cast<float>(unlockCoin) * 360.f);
}

void UnlockRegion::SetInit(int land_idx, const std::shared_ptr<Material>& mat, const GameObject* tree) {
  if (unlockBridge)
    for (Transform* part : unlockBridge->children())
      if (part->gameObject()->name() == "Bridge")
        if (auto* r = part->gameObject()->GetComponent<Renderer>()) r->SetSharedMaterial(mat);
  unlockDepth = GameFormula::unlockDepth[static_cast<size_t>(std::clamp(unlockType, 0, 3))];
  if (depthTxt) depthTxt->SetText("DEPTH " + std::to_string(unlockDepth));
  landIdx = land_idx;
  LandProfile* lands = LandProfile::Instance();
  unlockCoin = GameFormula::GetUnlockCost(landIdx, unlockType);
  remainCoin = lands->GetUnlockRemain(landIdx, unlockType);
  ShowRemain();

  if (!unlockItem) {
    SetShown(coinGroup, false);
    SetShown(depthGroup, false);
    SetTrigger(false);
    return;
  }
  if (lands->FindOrAddLandData(landIdx).Depth() < unlockDepth) {
    SetShown(depthGroup, true);
    SetShown(coinGroup, false);
    SetTrigger(false);
    SetShown(lockedFence, true);
    // The item is set up as locked here, so OnDepthChange only switches signs and trigger; another
    // InitState would lower the item again.
    unlockItem->InitState(false, mat, landIdx, tree);
    depthChange_ = EventSubscription(GameEvent::OnDepthChange, this, &UnlockRegion::OnDepthChange);
    return;
  }
  SetShown(depthGroup, false);
  const bool unlocked = remainCoin <= 0;
  SetShown(coinGroup, !unlocked);
  SetTrigger(!unlocked);
  SetShown(lockedFence, !unlocked);
  unlockItem->InitState(unlocked, mat, landIdx, tree);
  if (unlocked && unlockBridge) {
    const Vector3 p = unlockBridge->localPosition();
    unlockBridge->SetLocalPosition({p.x, 0, p.z});
  }
}

UnlockRegion* UnlockRegion::Find(const Land& land, int type) {
  for (const Ref<LandPad>& pad : land.unlockRegionList)
    if (auto* region = dynamic_cast<UnlockRegion*>(pad.get()); region && region->unlockType == type) return region;
  return nullptr;
}

bool UnlockRegion::IsOpenForPayment() const {
  return unlockItem && unlockCollider && unlockCollider->enabled() && remainCoin > 0;
}

void UnlockRegion::OnDepthChange(GameEvent, Component*, const std::any& param) {
  // The event carries the index of the land that was dug; other lands' depth does not concern this
  // pad.
  if (EventLandIndex(param) != landIdx) return;
  if (LandProfile::Instance()->FindOrAddLandData(landIdx).Depth() < unlockDepth) return;
  SetShown(depthGroup, false);
  SetShown(coinGroup, true);
  SetTrigger(true);
  // Unsubscribed after the first success, otherwise later digging would bring back the price sign
  // and trigger of a pad already paid off.
  depthChange_.Reset();
}

void UnlockRegion::OnTriggerEnter(Collider& other) {
  // Only the player pays; a worker walking over the pad changes nothing.
  if (isCosting || !TradeSite::PlayerOf(other)) return;
  const Profile* profile = Profile::Instance();
  // With 30 coins against 100 owed the visit pays 30; with 500 coins it pays 100.
  const float pay = std::min(profile->Coin(), static_cast<float>(remainCoin));
  if (pay < 1.f) return;  // less than a coin pays nothing
  isCosting = true;
  DoCost(static_cast<int>(pay));
}

void UnlockRegion::DoCost(int cost) {
  paid_ = 0;
  // Time is proportional to the full price, not to what is owed: 100 coins of a 400 price take 0.5
  // s.
  const float seconds = static_cast<float>(cost) / static_cast<float>(unlockCoin) * TOTAL_TIME;
  // The tween delivers running totals while Pay expects increments, hence the subtraction: totals
  // 30 and then 75 become payments of 30 and 45.
  Tweens::To<int>([] { return 0; }, [this](int v) { Pay(v - paid_); }, cost, seconds)
      .SetEase(Ease::Linear)
      .OnComplete([this] { FinishCost(); })
      .SetLink(this);
}

void UnlockRegion::Pay(int coins) {
  if (coins <= 0) return;
  // Counted before the cap below, so a step the player could not afford is not asked for again in
  // this payment; it simply stays in remainCoin.
  paid_ += coins;
  // The price was taken from the coins held on entry; spent elsewhere since
  // (the hiring menu is a few steps away), the pad takes no more than is left.
  Profile* profile = Profile::Instance();
  coins = std::min(coins, static_cast<int>(profile->Coin()));
  if (coins <= 0) return;
  remainCoin -= coins;
  {
    // The coins leave the player and reach the pad in one save.
    PlayerPrefs::SaveTogether together;
    profile->SetCoin(profile->Coin() - static_cast<float>(coins));
    LandProfile::Instance()->SetUnlockRemain(landIdx, unlockType, remainCoin);
  }
  PlayCounters::Current().coinsSpent += static_cast<uint64_t>(coins);
  ShowRemain();
}

void UnlockRegion::FinishCost() {
  isCosting = false;
  // After a part payment the trigger stays enabled, and with isCosting cleared the next entry
  // starts a new payment for the rest.
  if (remainCoin > 0) return;
  remainCoin = 0;
  if (UnlockItem* item = unlockItem.get()) item->ShowAnim();
  if (Transform* bridge = unlockBridge.get())
    Tweens::DelayedCall(0.5f, [bridge] { DOLocalMoveY(bridge, 0.f, 0.5f).SetEase(Ease::OutCubic); })
        .SetRealTime()
        .SetLink(bridge);
  SetShown(coinGroup, false);
  SetShown(lockedFence, false);
  SetTrigger(false);
  // The ring goes back to the shared material before this pad's copy is released; from then on
  // ShowRemain leaves the ring alone.
  if (progressBar && originfillMat) progressBar->SetSharedMaterial(originfillMat);
  fillMat.reset();
}

}  // namespace zv
