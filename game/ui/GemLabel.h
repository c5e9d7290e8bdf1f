#pragma once
// GemLabel: the gem total on the HUD, refreshed on every OnGemChange.
#include <any>

#include "engine/core/Component.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/EventSubscription.h"
#include "game/core/GameEvent.h"

namespace zv {

class GemLabel : public Component {
 public:
  Ref<Text> gemText;
  Ref<Image> gemIcon;  // not driven by code

  void Awake() override;

 private:
  void onGemChange(GameEvent e, Component* sender, const std::any& param);
  void freshView();

  EventSubscription gemChange_;
};

}  // namespace zv
