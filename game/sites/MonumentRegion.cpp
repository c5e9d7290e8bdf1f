#include "game/sites/MonumentRegion.h"

#include "engine/core/Resources.h"
#include "engine/physics/Collider.h"
#include "engine/render/Renderer.h"
#include "game/characters/Pawn.h"
#include "game/data/GameFormula.h"
#include "game/sites/Status.h"
#include "game/sites/TradeSite.h"

namespace zv {

void MonumentRegion::Awake() { HideBubble(); }

// Switched off with a character inside, the trigger hears no exit: the bubble
// must not be found still up when the site is shown again.
void MonumentRegion::OnDisable() { HideBubble(); }

void MonumentRegion::SetLand(int land_idx, std::shared_ptr<Material> mat) {
  landIdx = land_idx;
  mineRate = GameFormula::GetMineRate(landIdx, 2);
  TradeSite::ShowPrice(coinTxt.get(), mineRate);
  const std::string n = std::to_string(landIdx + 1);
  // The sprites are registered resources that live for the run; the icons only borrow them.
  const auto borrow = [](SpriteRenderer* icon, const std::string& path) {
    if (!icon) return;
    if (Sprite* sprite = Resources::Load<Sprite>(path))
      icon->SetSprite(std::shared_ptr<Sprite>(std::shared_ptr<Sprite>{}, sprite));
  };
  borrow(mineIcon.get(), "UI/land" + n + "/mine_icon");
  borrow(boardIcon.get(), "UI/land" + n + "/board2");
  borrow(baseIcon.get(), "UI/land" + n + "/ring");
  if (mineTiles && mat)
    for (Renderer* r : mineTiles->GetComponentsInChildren<Renderer>(true)) r->SetSharedMaterial(mat);

  const GameObject* model = Resources::Load<GameObject>(kStatusPath + n);
  GameObject* statue = model ? Instantiate(model, statusPos ? statusPos.get() : transform()) : nullptr;
  status = Ref<Status>(statue ? statue->GetComponent<Status>() : nullptr);
  if (Status* s = status.get()) {
    s->Init(landIdx, *this);
    mineTotal = s->GetMineTotal();
    ShowMineCount(s->GetMineCount());
  }
}

void MonumentRegion::ShowMineCount(int count) {
  mineCount = count;
  if (mineTotal > 0 && count >= mineTotal) {
    if (mineTxt) mineTxt->SetText("COMPLETE");
    TradeSite::SetShown(lockIcon, false);
  } else if (mineTxt) {
    std::string text = std::to_string(count);
    text += '/';
    text += std::to_string(mineTotal);
    mineTxt->SetText(text);
  }
}

void MonumentRegion::OnTriggerEnter(Collider& other) {
  Pawn* pawn = TradeSite::PawnOf(other);
  if (!pawn || IsComplete() || !status || mineTotal == 0) return;
  if (pawn->MineCount(landIdx) > 0) {
    pawn->StartBuild(landIdx, *status);
  } else if (!pawn->mineList.empty()) {
    TradeSite::Say(dialogPop, dialogPop ? dialogPop->GetComponentInChildren<TextMesh>(true) : nullptr, dialogText);
  }
}

void MonumentRegion::OnTriggerExit(Collider& other) {
  Pawn* pawn = TradeSite::PawnOf(other);
  if (!pawn) return;
  // Only a build here ends here: a character that walked through with
  // nothing to build is not told its unloading ended.
  if (pawn->isBuilding()) pawn->StopBuild();
  HideBubble();
}

void MonumentRegion::HideBubble() { TradeSite::SetShown(dialogPop, false); }

}  // namespace zv
