/*
 * Shows one land's number, depth and progress towards its next mark. ShowLand redraws everything
 * for a land and sets landIdx and nextMark; onDepthChange relies on both to update only the depth,
 * bar and gift icon.
 */
#include "game/ui/TitleLabel.h"

#include <string>

#include "engine/core/Resources.h"
#include "engine/render/Sprite.h"
#include "game/core/EventSubscription.h"
#include "game/data/GameFormula.h"
#include "game/data/LandProfile.h"

namespace zv {
void TitleLabel::Awake() {
  landChange_ = EventSubscription(GameEvent::OnLandChange, this, &TitleLabel::onLandChange);
  landIdx = 0;
  depthChange_ = EventSubscription(GameEvent::OnDepthChange, this, &TitleLabel::onDepthChange);
  ShowLand(0);
}

void TitleLabel::GetMark(int depth) {
  nextMark = -1;
  for (int mark : GameFormula::depthMarkList) {
    // The comparison is strict, so a depth standing on a mark looks for the next one: with marks
    // 10, 100 and 1000, depth 10 gives 100 and depth 1000 leaves -1.
    if (mark > depth) {
      nextMark = mark;
      return;
    }
  }
}

void TitleLabel::onLandChange(GameEvent, Component*, const std::any& param) {
  const int land = EventLandIndex(param);
  // A negative index names no land and is ignored.
  if (land >= 0) ShowLand(land);
}

void TitleLabel::ShowLand(int land) {
  const int d = LandProfile::Instance()->FindOrAddLandData(land).Depth();
  landIdx = land;
  if (titleTxt) titleTxt->SetText("HOLE #" + std::to_string(land + 1));
  if (progressBar) {
    // The sprites are registered resources that live for the run; the bar only borrows one.
    if (Sprite* bar = Resources::Load<Sprite>("UI/land" + std::to_string(land + 1) + "/progress"))
      progressBar->SetSprite(std::shared_ptr<Sprite>(std::shared_ptr<Sprite>{}, bar));
  }
  GetMark(d);
  if (nextMark == -1) {
    if (depthTxt) depthTxt->SetText(std::to_string(d));
    ShowFill(1.f);
    if (GiftIcon) GiftIcon->SetActive(false);
  } else {
    if (depthTxt) depthTxt->SetText(std::to_string(d) + "/" + std::to_string(nextMark));
    // The bar measures from zero, not from the previous mark: depth 25 of 100 fills 0.25.
    ShowFill(static_cast<float>(d) / static_cast<float>(nextMark));
    if (GiftIcon) GiftIcon->SetActive(true);
  }
}

void TitleLabel::onDepthChange(GameEvent, Component*, const std::any& param) {
  // Depth changes in lands other than the one shown are ignored.
  if (EventLandIndex(param) != landIdx) return;
  const int d = LandProfile::Instance()->FindOrAddLandData(landIdx).Depth();
  // On reaching a mark the target moves on: at depth 10 the text becomes "10/100" and the bar
  // drops from 0.9 to 0.1.
  if (d == nextMark) {
    GetMark(d);
    if (nextMark == -1) {
      ShowFill(1.f);
      if (GiftIcon) GiftIcon->SetActive(false);
      if (depthTxt) depthTxt->SetText(std::to_string(d));
      return;
    }
  } else if (nextMark == -1) {
    if (depthTxt) depthTxt->SetText(std::to_string(d));
    return;
  }
  if (depthTxt) depthTxt->SetText(std::to_string(d) + "/" + std::to_string(nextMark));
  ShowFill(static_cast<float>(d) / static_cast<float>(nextMark));
}

void TitleLabel::ShowFill(float fill) {
  if (progressBar) progressBar->SetFillAmount(fill);
}

}  // namespace zv
