#pragma once
// EmpolyMenu: the worker hiring menu over the game screen. It shows one
// land's four workers side by side, one tab each: hire for coins, upgrade
// level by level, switch a hired worker between selling and building stone;
// the fourth worker also for a rewarded advertisement.
#include <array>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "game/ui/WorkerTabs.h"

namespace zv {

class Button;

class EmpolyMenu : public Component {
 public:
  static constexpr int kMonumentType = 2;  // the monument's unlock type

  // --- authored links -------------------------------------------------------
  Ref<GameObject> workerTab1, workerTab2, workerTab3, workerTab4;
  Ref<GameObject> closeButton;
  Ref<GameObject> button1, button2, button3, button4;
  Ref<GameObject> unlockBtn, normalBtn;  // declared by the layout; not driven
  Ref<GameObject> noAds;                 // covers the advertisement button while none is ready
  Ref<GameObject> adsBtn;                // hires the fourth worker for an advertisement

  std::array<WorkerTabs, 4> tabs;
  int currentLandID = 0;

  void setLandID(int id) { currentLandID = id; }
  int getLandID() const { return currentLandID; }
  // Redraws all four tabs from the land's records and the coins.
  void freshView();
  // Tab `id`'s buy button: hire, or upgrade by one level.
  void pressedButton(int id);
  // Tab `id`'s building-stone switch.
  void pressedStoneSwitch(int id);
  // The advertisement button: hires the fourth worker once the advertisement paid.
  void pressedAdsButton();
  void OnCloseButton();

  void Awake() override;
  void OnEnable() override;
};

}  // namespace zv
