#include "game/sites/SellRegion.h"

#include "engine/physics/Collider.h"
#include "game/characters/Player.h"
#include "game/core/EventSubscription.h"
#include "game/data/GameFormula.h"
#include "game/sites/TradeSite.h"

namespace zv {
namespace {
// The land's base price; ten times that once the land's monument is complete.
constexpr TradeSite::PriceTypes kPrices{0, 2};

// A sale begun by the black market runs to its end wherever the player walks.
bool IsBlackSale(const Pawn& pawn) {
  const auto* player = dynamic_cast<const Player*>(&pawn);
  return player && player->sellBlack;
}
}  // namespace

void SellRegion::Awake() { HideBubble(); }

// Switched off with a character inside, the trigger hears no exit: the bubble
// must not be found still up when the site is shown again.
void SellRegion::OnDisable() { HideBubble(); }

void SellRegion::SetLand(int land_idx, std::shared_ptr<Material> mat) {
  landIdx = land_idx;
  const TradeSite::LandPrice price =
      TradeSite::SetLand(landIdx, kPrices, coinTxt.get(), mineIcon.get(), mineTiles.get(), mat);
  mineRate = price.rate;
  if (price.awaitsMonument)
    monumentFinish_ = EventSubscription(GameEvent::OnMonumentFinish, this, &SellRegion::OnMonumentFinish);
}

void SellRegion::OnMonumentFinish(GameEvent, Component*, const std::any& param) {
  if (EventLandIndex(param) != landIdx) return;
  mineRate = GameFormula::GetMineRate(landIdx, kPrices.monument);
  TradeSite::ShowPrice(coinTxt.get(), mineRate);
}

void SellRegion::OnTriggerEnter(Collider& other) {
  Pawn* pawn = TradeSite::PawnOf(other);
  // A character already unloading (a black-market sale on its way) keeps its sale.
  if (!pawn || pawn->isSelling) return;
  TextMesh* text = dialogPop ? dialogPop->GetComponentInChildren<TextMesh>(true) : nullptr;
  if (pawn->mineList.empty()) {
    if (landIdx >= 1) TradeSite::Say(dialogPop, text, dialogArray[0]);
  } else if (pawn->MineCount(landIdx) > 0) {
    pawn->StartSell(landIdx, mineRate, dropPos ? *dropPos : *transform());
  } else {
    TradeSite::Say(dialogPop, text, dialogArray[1]);
  }
}

void SellRegion::OnTriggerExit(Collider& other) {
  Pawn* pawn = TradeSite::PawnOf(other);
  if (!pawn) return;
  // Only a sale of this counter ends here (the rest stays in the basket): a
  // character that merely walked through has nothing to stop, and telling it
  // its unloading ended would tell the player's HUD and guidance a sale happened.
  if (pawn->isSelling && !IsBlackSale(*pawn)) pawn->StopSell();
  HideBubble();
}

void SellRegion::HideBubble() { TradeSite::SetShown(dialogPop, false); }

}  // namespace zv
