/*
 * Writes the profile's coins into a text on Awake and again at each coin event, reading the total
 * afresh and ignoring the event's parameter.
 */
#include "game/ui/CoinLabel.h"

#include "game/core/EventSubscription.h"
#include "game/data/GameFormula.h"
#include "game/data/Profile.h"

namespace zv {

void CoinLabel::Awake() {
  coinChange_ = EventSubscription(GameEvent::OnCoinChange, this, &CoinLabel::onCoinChange);
  freshView();
}

void CoinLabel::onCoinChange(GameEvent, Component*, const std::any&) { freshView(); }

void CoinLabel::freshView() {
  if (coinTxt) coinTxt->SetText(GameFormula::ShowNumber(Profile::Instance()->Coin()));
}

}  // namespace zv
