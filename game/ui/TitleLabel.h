#pragma once
// TitleLabel: the HUD title of the land the player last entered ("HOLE #n"),
// its depth and a bar towards that land's next depth mark (10, 100, 1000).
// Starts on land 0; follows OnLandChange and OnDepthChange.
#include <any>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/EventSubscription.h"
#include "game/core/GameEvent.h"

namespace zv {

class TitleLabel : public Component {
 public:
  Ref<Text> titleTxt;
  Ref<Text> depthTxt;
  Ref<Image> progressBar;  // filled horizontally, 0..1
  Ref<GameObject> GiftIcon;
  int landIdx = 0;    // the land shown
  int nextMark = -1;  // the next depth mark of that land, -1 once all are passed

  void Awake() override;

  // The first depth mark above `depth` into nextMark (-1 when none is).
  void GetMark(int depth);

 private:
  void onLandChange(GameEvent e, Component* sender, const std::any& param);
  void onDepthChange(GameEvent e, Component* sender, const std::any& param);
  void ShowLand(int land);
  void ShowFill(float fill);

  EventSubscription landChange_, depthChange_;
};

}  // namespace zv
