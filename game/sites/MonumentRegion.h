#pragma once
// MonumentRegion: a land's monument site, opened by its unlock pad once the
// land is 50 deep. A character walking in with mines of this land builds them
// into the land's statue (Pawn::StartBuild); one carrying only other lands'
// ore hears from the site's bubble that it is the wrong kind. The label shows
// the pieces built out of the statue's total, then "COMPLETE": a complete
// monument ignores every character, and its land's counter and black market
// pay ten times their price (they hear the statue's OnMonumentFinish).
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "game/world/LandSite.h"

namespace zv {

class Material;
class Pawn;
class Status;

class MonumentRegion : public LandSite {
 public:
  static constexpr const char* kStatusPath = "Prefabs/Monument/Status";  // + land number 1..8

  // --- authored links --------------------------------------------------------------
  Ref<GameObject> mineTiles;  // ore on display: its renderers take the land's mine material
  Ref<GameObject> lockIcon;   // hidden once the monument is complete
  Ref<GameObject> dialogPop;  // speech bubble; its text is a TextMesh child
  Ref<SpriteRenderer> mineIcon, boardIcon, baseIcon;
  Ref<TextMesh> mineTxt;  // "{count}/{total}", then "COMPLETE"
  Ref<TextMesh> coinTxt;  // the price of a mine once the monument is complete
  Ref<Transform> statusPos;
  Ref<Status> status;
  std::string dialogText = "It's not kind of mine I want!";

  int mineCount = 0, mineTotal = 0;
  int mineRate = 1;  // coins per mine at the counter once complete
  int landIdx = 0;

  void Awake() override;
  void OnDisable() override;
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;

  // Once, by the land at set-up: the land, its looks, and its statue restored from the save.
  void SetLand(int land_idx, std::shared_ptr<Material> mat) override;
  // Updates the progress label; the statue calls it after every piece.
  void ShowMineCount(int count);
  bool IsComplete() const { return mineTotal > 0 && mineCount >= mineTotal; }

 private:
  void HideBubble();
};

}  // namespace zv
