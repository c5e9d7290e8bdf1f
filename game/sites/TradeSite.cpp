#include "game/sites/TradeSite.h"

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/physics/Collider.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "game/characters/Player.h"
#include "game/data/GameFormula.h"
#include "game/data/LandProfile.h"

namespace zv::TradeSite {
namespace {
constexpr float kBubbleMargin = 0.5f;  // units of board left and right of a bubble's words together
}  // namespace

bool MonumentComplete(int land_idx) {
  LandProfile* lands = LandProfile::Instance();
  return lands && lands->GetMonumentRemain(land_idx) == 0;
}

void ShowPrice(TextMesh* coinTxt, int rate) {
  if (coinTxt) coinTxt->SetText(std::to_string(rate));
}

LandPrice SetLand(int land_idx, PriceTypes types, TextMesh* coinTxt, SpriteRenderer* icon, GameObject* mineTiles,
                  const std::shared_ptr<Material>& mat) {
  const bool complete = MonumentComplete(land_idx);
  const LandPrice price{GameFormula::GetMineRate(land_idx, complete ? types.monument : types.base), !complete};
  ShowPrice(coinTxt, price.rate);
  if (icon) {
    // The sprites are registered resources that live for the run; the icon only borrows one.
    if (Sprite* sprite = Resources::Load<Sprite>("UI/land" + std::to_string(land_idx + 1) + "/mine_icon"))
      icon->SetSprite(std::shared_ptr<Sprite>(std::shared_ptr<Sprite>{}, sprite));
  }
  if (mineTiles && mat)
    for (Renderer* r : mineTiles->GetComponentsInChildren<Renderer>(true)) r->SetSharedMaterial(mat);
  return price;
}

Pawn* PawnOf(Collider& other) { return dynamic_cast<Pawn*>(other.gameObject()->GetComponentInParent<WorldPawn>()); }

Player* PlayerOf(Collider& other) { return dynamic_cast<Player*>(PawnOf(other)); }

void SetShown(const Ref<GameObject>& go, bool shown) {
  if (go) go->SetActive(shown);
}

void Say(const Ref<GameObject>& bubble, TextMesh* text, const std::string& say) {
  if (text) text->SetText(say);
  SetShown(bubble, true);
  // The board behind the words fits them: a short line makes a small bubble.
  Transform* board = bubble ? bubble->transform()->Find("Board") : nullptr;
  if (board && text) {
    const Vector3 s = board->localScale();
    board->SetLocalScale({text->bounds().size().x + kBubbleMargin, s.y, s.z});
  }
}

}  // namespace zv::TradeSite
