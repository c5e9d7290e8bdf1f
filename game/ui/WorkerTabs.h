#pragma once
// WorkerTabs: one tab of the hiring menu. It drives the tab's widgets by their
// names (name plate, portraits, description, speed and capacity boxes, the
// building-stone switch, the tutorial hand and the hire/upgrade buttons) from
// one worker record and the player's coins.
#include <string>

#include "engine/core/Ref.h"

namespace zv {

class GameObject;
class Transform;
class WorkerData;

class WorkerTabs {
 public:
  static constexpr float kKnobOn = 24.3f, kKnobOff = -25.4f;  // the switch knob's local x
  static constexpr float kGreenOn = 0.f, kGreenOff = -75.f;   // the switch's green fill's local x

  WorkerTabs() = default;
  WorkerTabs(GameObject* tab, GameObject* buttons);

  // Redraws the tab; returns whether `money` covers the worker's next price.
  bool updateAll(const WorkerData& wd, float money, bool unlockStone, bool firstTime);
  bool updateAll(const WorkerData& wd, int money, bool unlockStone, bool firstTime) {
    return updateAll(wd, static_cast<float>(money), unlockStone, firstTime);
  }
  void updateName(const std::string& name, bool hired);
  void updateDescription(const std::string& description, bool hired);
  void updateBuff(bool hired, float speedRate, int capacity);
  void updateStoneLock(bool unlockStone, bool buildStone, bool hired);
  void updateHand(bool on);
  void updateButtons(bool hired, bool canPay, int lv, int cost);
  // Slides the switch over: off when `wasOn`, else on.
  void setStoneSwitch(bool wasOn);

  // The price text: 9999, 12.3K, 123K, 1.23M, 12.3M, 123M.
  static std::string fixPrice(int n);
  // The first widget called `name` at or below `parent` (inactive ones too), or null with a log line.
  static Transform* FindChild(Transform* parent, const std::string& name);

 private:
  void Show(const char* name, bool shown) const;
  void SetText(Transform* under, const char* name, const std::string& text) const;

  Ref<GameObject> workerTab, button;
};

}  // namespace zv
