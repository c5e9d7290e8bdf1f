#include "game/ui/CoinLabel.h"

#include "game/core/EventManager.h"
#include "game/data/GameFormula.h"
#include "game/data/Profile.h"

namespace zv {

void CoinLabel::Awake() {
  EventManager::Instance()->AddListener(GameEvent::OnCoinChange, EventManager::OnEvent(this, &CoinLabel::onCoinChange));
  freshView();
}

void CoinLabel::OnDestroy() {
  if (EventManager* bus = EventManager::Instance())
    bus->RemoveEvent(GameEvent::OnCoinChange, EventManager::OnEvent(this, &CoinLabel::onCoinChange));
}

void CoinLabel::onCoinChange(GameEvent, Component*, const std::any&) { freshView(); }

void CoinLabel::freshView() {
  if (coinTxt) coinTxt->SetText(GameFormula::ShowNumber(Profile::Instance()->Coin()));
}

}  // namespace zv
