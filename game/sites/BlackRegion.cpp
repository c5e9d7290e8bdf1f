/*
 * Sells the player's mines of one land against a rewarded advertisement. SetLand fixes the price
 * and, while the monument is unfinished, subscribes to the event that raises it. Entering the
 * trigger offers the advertisement, and its reward callback leads to SellTo.
 */
#include "game/sites/BlackRegion.h"

#include "engine/physics/Collider.h"
#include "game/characters/Player.h"
#include "game/core/EventSubscription.h"
#include "game/core/PlayCounters.h"
#include "game/data/GameFormula.h"
#include "game/services/BaseAdsManager.h"
#include "game/sites/BlackEnterRegion.h"
#include "game/sites/TradeSite.h"

namespace zv {
namespace {
// Five times the land's base price; fifty times once the land's monument is complete.
constexpr TradeSite::PriceTypes kPrices{1, 3};
}  // namespace

// Hidden with the player on the spot, the trigger hears no exit: the marker goes with it.
void BlackRegion::OnDisable() { TradeSite::SetShown(noAds, false); }

void BlackRegion::SetLand(int land_idx, std::shared_ptr<Material> mat) {
  landIdx = land_idx;
  const TradeSite::LandPrice price =
      TradeSite::SetLand(landIdx, kPrices, coinTxt.get(), mineIcon.get(), mineTiles.get(), mat);
  mineRate = price.rate;
  if (price.awaitsMonument)
    monumentFinish_ = EventSubscription(GameEvent::OnMonumentFinish, this, &BlackRegion::OnMonumentFinish);
  if (enterRegion) enterRegion->SetLand(landIdx);
}

void BlackRegion::OnMonumentFinish(GameEvent, Component*, const std::any& param) {
  // The event may concern another land's monument, which leaves this price alone.
  if (EventLandIndex(param) != landIdx) return;
  mineRate = GameFormula::GetMineRate(landIdx, kPrices.monument);
  TradeSite::ShowPrice(coinTxt.get(), mineRate);
}

void BlackRegion::OnTriggerEnter(Collider& other) {
  Player* player = TradeSite::PlayerOf(other);
  if (!player || player->isSelling) return;
  BaseAdsManager* ads = BaseAdsManager::INSTANCE();
  // Tested before the mines are counted, so the marker also shows to a player who carries none of
  // this land's.
  if (!ads || !ads->RewardedAdsIsReady()) {
    TradeSite::SetShown(noAds, true);
    return;
  }
  if (player->MineCount(landIdx) == 0) return;
  Ref<BlackRegion> self(this);
  Ref<Player> who(player);
  ads->ShowRewardAds(BaseAdsManager::RewardType::Black, [self, who] {
    // The reward may come after the market or the player is gone; both references are tested at
    // that moment, and no sale starts if either is missing.
    if (self && who) self->SellTo(*who);
  });
}

void BlackRegion::OnTriggerExit(Collider& other) {
  if (TradeSite::PlayerOf(other)) TradeSite::SetShown(noAds, false);
}

void BlackRegion::SellTo(Player& player) {
  player.sellBlack = true;
  // Without a dropPos the mines go to this object's own transform.
  player.StartSell(landIdx, mineRate, dropPos ? *dropPos : *transform(), &PlayCounters::blackMarketCoinsEarned);
}

}  // namespace zv
