#pragma once
// UnlockRegion: a pad on a land's surface where the player pays coins to open
// a facility (the worker shop, the pet shop, the monument site, the bridge to
// the next land). A ring around the price shows what is still owed; standing
// on the pad drains the player's coins into it over at most TOTAL_TIME
// seconds; a price may be paid over several visits, and what was paid is kept.
// The monument's pad waits for the land to be dug deep enough, showing the
// depth it needs.
//
// Coins and the pad's remainder change together, in one save, at every step
// of a payment: a game stopped half way through keeps what was paid.
#include <any>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "game/core/EventSubscription.h"
#include "game/core/GameEvent.h"
#include "game/world/LandPad.h"

namespace zv {

class BoxCollider;
class Material;
class Renderer;
class TextMesh;
class Land;
class UnlockItem;

class UnlockRegion : public LandPad {
 public:
  static constexpr float TOTAL_TIME = 2.f;  // seconds to pay a full price

  // --- authored links, in this order ----------------------------------------------
  Ref<TextMesh> unlockTxt;                  // the remaining price
  Ref<TextMesh> depthTxt;                   // "DEPTH n", the depth the facility waits for
  Ref<UnlockItem> unlockItem;               // what opens; may be empty (the pad is then inert)
  Ref<Transform> unlockBridge;              // the walkway to the facility; raised to local y 0 when open
  Ref<Renderer> progressBar;                // the ring
  std::shared_ptr<Material> originfillMat;  // the ring's shared material ("Zorvalune/Ring")
  Ref<GameObject> depthGroup;               // the depth sign
  Ref<GameObject> coinGroup;                // the price sign and the ring
  Ref<BoxCollider> unlockCollider;          // the pad's trigger
  int unlockType = 0;                       // 0 worker shop, 1 pet shop, 2 monument site, 3 bridge
  // What keeps walkers from the facility's way while it is locked (the fence
  // across a bridge that is not there yet); hidden once open. May be empty.
  Ref<GameObject> lockedFence;

  // --- state ----------------------------------------------------------------------
  std::shared_ptr<Material> fillMat;  // this pad's own copy of the ring material
  int unlockCoin = 0;                 // full price
  int remainCoin = 0;                 // price still to pay
  int landIdx = 0;
  bool isCosting = false;  // a payment is running
  int unlockDepth = 0;     // dug depth the pad waits for

  void Awake() override;
  void OnTriggerEnter(Collider& other) override;

  // By the land once it has started: its index, its surface material and tree template (may be null).
  void SetInit(int land_idx, const std::shared_ptr<Material>& mat, const GameObject* tree) override;
  int GetUnlockType() const { return unlockType; }
  // The pad of unlock type `type` on `land`, or null.
  static UnlockRegion* Find(const Land& land, int type);
  // The facility is open (nothing is owed).
  bool IsUnlocked() const { return remainCoin <= 0 && unlockCoin > 0; }
  // The pad takes coins now (not inert, not waiting for depth, not open).
  bool IsOpenForPayment() const;

 private:
  void OnDepthChange(GameEvent, Component*, const std::any& param);
  void DoCost(int cost);
  // One step of a payment: `coins` more leave the player for the pad.
  void Pay(int coins);
  void FinishCost();
  void ShowRemain();
  void SetShown(const Ref<GameObject>& go, bool shown);
  void SetTrigger(bool enabled);
  EventSubscription depthChange_;  // while waiting for the land's depth
  int paid_ = 0;                   // coins of the running payment paid so far
};

}  // namespace zv
