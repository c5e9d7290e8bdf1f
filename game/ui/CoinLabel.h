#pragma once
// CoinLabel: the coin total on the HUD, refreshed on every OnCoinChange.
#include <any>

#include "engine/core/Component.h"
#include "engine/ui/Text.h"
#include "game/core/EventSubscription.h"
#include "game/core/GameEvent.h"

namespace zv {

class CoinLabel : public Component {
 public:
  Ref<Text> coinTxt;

  void Awake() override;

 private:
  void onCoinChange(GameEvent e, Component* sender, const std::any& param);
  void freshView();

  EventSubscription coinChange_;
};

}  // namespace zv
