#pragma once
// MotorRideTrigger: the parked motorcycle on land 1's surface. Once the bridge
// from land 1 to land 2 is paid, the player walks up to it and, for a rewarded
// advertisement, rides: the motorcycle boost starts (OnMotorActive; the boost
// buttons time it and end it), the player rides at 9 units per second on the
// surface, and the parked motorcycle is away until the boost ends. While the
// bridge is unpaid the ride point is switched off and its hint stands beside
// the parked motorcycle.
//
// The lock is not saved: it is land 1's bridge remainder, read at start-up and
// whenever a bridge is paid.
#include <any>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/core/EventSubscription.h"
#include "game/core/GameEvent.h"

namespace zv {

class MotorRideTrigger : public Component {
 public:
  // --- authored links (outside the ride point's own object, so they show while it is off) --
  Ref<GameObject> tips;   // the hint shown while the ride point is locked
  Ref<GameObject> motor;  // the parked motorcycle
  Ref<GameObject> noAds;  // shown while the player stands here and no advertisement is ready

  // Land 1's bridge is paid.
  static bool IsOpen();

  void Start() override;
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;

 private:
  void OnRegionUnlock(GameEvent e, Component* sender, const std::any& param);
  void OnMotor(GameEvent e, Component* sender, const std::any& param);
  void ApplyLock();

  EventSubscription regionUnlock_, motorActive_, motorInactive_;
};

}  // namespace zv
