#pragma once
// BlackRegion: the black market's trade spot. It buys the land's mines from the
// player only, at five times the base price (fifty times once the land's
// monument is complete), for a watched rewarded advertisement: the player
// walking in with this land's mines is offered one, and the sale starts when
// it pays. Without an advertisement to show, the "no ads" marker stands there
// until the player leaves. A sale once begun runs to the last mine of the land
// even if the player walks away; the player then hides the market (Player).
// The land shows and hides the market (Land::ShowBlack).
#include <any>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "game/core/EventSubscription.h"
#include "game/core/GameEvent.h"
#include "game/world/LandSite.h"

namespace zv {

class BlackEnterRegion;
class Player;
class Material;

class BlackRegion : public LandSite {
 public:
  // --- authored links --------------------------------------------------------------
  Ref<TextMesh> coinTxt;              // the price per mine
  Ref<SpriteRenderer> mineIcon;       // the land's mine icon beside the price
  Ref<Transform> dropPos;             // where sold mines fly to (and are re-parented)
  Ref<GameObject> mineTiles;          // ore on display: its renderers take the land's mine material
  Ref<BlackEnterRegion> enterRegion;  // the approach trigger around the trade spot
  Ref<GameObject> noAds;              // shown while the player stands here and no advertisement is ready
  int mineRate = 1;                   // coins per mine
  int landIdx = 0;                    // the land it belongs to, 0..7

  void OnDisable() override;
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;

  // Once, by the land at set-up (the market may be hidden): the land, its
  // price and looks, and the approach's land; listens for the monument while
  // it is not complete. `mat` is the land's lit mine material.
  void SetLand(int land_idx, std::shared_ptr<Material> mat) override;

 private:
  void OnMonumentFinish(GameEvent e, Component* sender, const std::any& param);
  // The advertisement paid: the player sells here at the price of that moment.
  void SellTo(Player& player);

  EventSubscription monumentFinish_;  // while the monument is not complete
};

}  // namespace zv
