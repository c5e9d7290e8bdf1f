#include "game/sites/TradeSite.h"

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/physics/Collider.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "game/characters/Player.h"
#include "game/data/LandProfile.h"

namespace zv::TradeSite {

bool MonumentComplete(int land_idx) {
  LandProfile* lands = LandProfile::Instance();
  return lands && lands->GetMonumentRemain(land_idx) == 0;
}

void ShowPrice(TextMesh* coinTxt, int rate) {
  if (coinTxt) coinTxt->SetText(std::to_string(rate));
}

void ShowLand(int land_idx, SpriteRenderer* icon, GameObject* mineTiles, const std::shared_ptr<Material>& mat) {
  if (icon) {
    // The sprites are registered resources that live for the run; the icon only borrows one.
    if (Sprite* sprite = Resources::Load<Sprite>("UI/land" + std::to_string(land_idx + 1) + "/mine_icon"))
      icon->SetSprite(std::shared_ptr<Sprite>(std::shared_ptr<Sprite>{}, sprite));
  }
  if (mineTiles && mat)
    for (Renderer* r : mineTiles->GetComponentsInChildren<Renderer>(true)) r->SetSharedMaterial(mat);
}

Pawn* PawnOf(Collider& other) { return dynamic_cast<Pawn*>(other.gameObject()->GetComponentInParent<WorldPawn>()); }

Player* PlayerOf(Collider& other) { return dynamic_cast<Player*>(PawnOf(other)); }

int LandOf(const std::any& param) {
  const int* land = std::any_cast<int>(&param);
  return land ? *land : -1;
}

void SetShown(const Ref<GameObject>& go, bool shown) {
  if (go) go->SetActive(shown);
}

void Say(const Ref<GameObject>& bubble, TextMesh* text, const std::string& say) {
  if (text) text->SetText(say);
  SetShown(bubble, true);
}

}  // namespace zv::TradeSite
