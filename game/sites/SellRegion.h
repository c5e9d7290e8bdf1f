#pragma once
// SellRegion: the shop counter of a land. It buys the land's own mines from any
// character, player or worker, at the land's base price (ten times that once
// the land's monument is complete). A character walking in with mines of this
// land starts unloading them; the shopkeeper's bubble tells a character why
// nothing happens: nothing carried (from land 2 on), or only other lands' ore.
// The unloading itself is the character's (Pawn::StartSell).
#include <any>
#include <array>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "game/core/EventSubscription.h"
#include "game/core/GameEvent.h"
#include "game/world/LandSite.h"

namespace zv {

class Material;

class SellRegion : public LandSite {
 public:
  // --- authored links --------------------------------------------------------------
  Ref<TextMesh> coinTxt;         // the price per mine
  Ref<SpriteRenderer> mineIcon;  // the land's mine icon beside the price
  Ref<Transform> dropPos;        // where sold mines fly to (and are re-parented)
  Ref<GameObject> dialogPop;     // speech bubble; its text is a TextMesh child
  Ref<GameObject> mineTiles;     // ore on display: its renderers take the land's mine material
  std::array<std::string, 2> dialogArray = {"My mines are worth more!", "It's not kind of mine I want!"};
  int mineRate = 1;  // coins per mine
  int landIdx = 0;   // the land it belongs to, 0..7

  void Awake() override;
  void OnDisable() override;
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;

  // Once, by the land at set-up: the land, its price and looks; listens for
  // the monument while it is not complete. `mat` is the land's lit mine material.
  void SetLand(int land_idx, std::shared_ptr<Material> mat) override;

 private:
  void OnMonumentFinish(GameEvent e, Component* sender, const std::any& param);
  void HideBubble();

  EventSubscription monumentFinish_;  // while the monument is not complete
};

}  // namespace zv
