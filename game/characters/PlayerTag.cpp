// The player's overhead tag, its tips and coin pop-ups, and mines put straight
// into the basket.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/GraphicTweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/characters/Player.h"
#include "game/data/Profile.h"
#include "game/world/Mine.h"

namespace zv {

namespace {
// Shorter than the rise, so a pop-up is fully visible well before it is hidden and reused.
constexpr float kPopFadeTime = 0.3f;    // seconds a coin pop-up takes to appear
constexpr float kPopRiseTime = 0.8f;    // seconds it rises
constexpr float kPopRise = 80.f;        // canvas units it rises
constexpr float kCarriedScale = 0.25f;  // a carried mine's scale
constexpr const char* kMinePath = "Prefabs/Common/Mine";

// Sets a text only when it changes, so an unchanged tag costs no allocation.
void SetNumberText(Text* t, int a, int b, bool pair) {
  if (!t) return;
  // Room for two ints of up to 11 characters each, the slash and the terminator.
  char buf[32];
  if (pair)
    std::snprintf(buf, sizeof buf, "%d/%d", a, b);
  else
    std::snprintf(buf, sizeof buf, "%d", a);
  if (t->text() != buf) t->SetText(buf);
}
}  // namespace

// Runs from LateUpdate after the fall rescue, so the tag is placed from the position the character
// ends the frame with. Without a main camera the tag stays where it was, but the numbers below
// still refresh.
void Player::UpdateTag() {
  if (infoTag && canvasRt) {
    if (Camera* cam = Camera::main()) {
      const Vector3 s = cam->WorldToScreenPoint(transform()->position());
      const Vector2 screen = Input::screenSize();
      const auto* canvasRect = canvasRt->gameObject()->GetComponent<RectTransform>();
      // Without a rectangle the canvas counts as screen-sized, which makes the conversion factor
      // 1.
      const Vector2 c = canvasRect ? Vector2{canvasRect->rect().width, canvasRect->rect().height} : screen;
      // Moves the origin from the screen's corner to its centre, then scales pixels to canvas
      // units. On a 1080 pixel wide screen with a 540 unit canvas, s.x = 810 gives (810 - 540) *
      // 540 / 1080 = 135. uiOffset is added after scaling because it is already in canvas units.
      const Vector2 at{(s.x - 0.5f * screen.x) * c.x / screen.x, (s.y - 0.5f * screen.y) * c.y / screen.y + uiOffset};
      if (auto* rt = infoTag->gameObject()->GetComponent<RectTransform>())
        rt->SetAnchoredPosition(at);
      else
        infoTag->SetLocalPosition({at.x, at.y, 0.f});
    }
  }
  // With the magnet on, the load has no limit to show, so "12/20" becomes "12".
  SetNumberText(mineTxt.get(), static_cast<int>(mineList.size()), GetMineMax(), !magnetic_);
  if (const Profile* profile = Profile::Instance()) {
    SetNumberText(levelTxt.get(), profile->Level(), 0, false);
    // The casts keep the division from truncating to 0: 25 of 50 fills half the bar.
    if (expBar && expMax_ > 0) expBar->SetFillAmount(static_cast<float>(profile->Exp()) / static_cast<float>(expMax_));
  }
}

void Player::ShowFor(const Ref<GameObject>& tip, float seconds) {
  if (!tip) return;
  tip->SetActive(true);
  // The callback runs after this call has returned, so it holds its own Ref rather than the
  // reference parameter, and tests it in case the tip is gone by then.
  Ref<GameObject> shown = tip;
  Tweens::DelayedCall(seconds, [shown] {
    if (shown) shown->SetActive(false);
  }).SetRealTime();
}

void Player::ShowDiamondPlaneTips() { ShowFor(diamondPlaneTxt, TIP_TIME); }
void Player::ShowGoldPlaneTips() { ShowFor(goldPlaneTxt, TIP_TIME); }

// An inactive pop-up counts as free, so the caller must activate the result before taking another
// or it would get the same one. The pool grows only when all its pop-ups are showing. Both links
// must be set, which PlayCoinEffect checks first.
GameObject* Player::TakeCoinPop() {
  for (const Ref<GameObject>& pop : coinPops_)
    if (pop && !pop->activeSelf()) return pop.get();
  GameObject* pop = Instantiate(coinEffectTxt.get(), effectRegion.get());
  coinPops_.emplace_back(pop);
  return pop;
}

void Player::PlayCoinEffect(int rate) {
  if (!coinEffectTxt || !effectRegion) return;
  const auto* region = effectRegion->gameObject()->GetComponent<RectTransform>();
  // With no rectangle the size is zero and the pop-up starts at the region's origin.
  const Rect r = region ? region->rect() : Rect{};
  const float x = Random::Range(0.f, r.width), y = Random::Range(0.f, r.height);
  // Pop-ups are pooled: a sale shows fifty a second.
  GameObject* pop = TakeCoinPop();
  pop->SetActive(true);
  auto* rt = pop->GetComponent<RectTransform>();
  if (rt)
    rt->SetAnchoredPosition({x, y});
  else
    pop->transform()->SetLocalPosition({x, y, 0.f});
  if (Text* text = pop->GetComponentInChildren<Text>()) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "+%d", rate);
    text->SetText(buf);
    Color c = text->color();
    // A reused pop-up was left opaque by its last fade, so it too must be cleared before fading
    // in.
    c.a = 0.f;  // the template starts transparent
    text->SetColor(c);
    DOFade(text, 1.f, kPopFadeTime);
  }
  Ref<GameObject> popRef(pop);
  // Only the height is animated, with x captured at its starting value: a pop-up placed at y = 20
  // rises to 100. Completion deactivates it, which is what makes it available to TakeCoinPop
  // again.
  Tweens::Float(y, y + kPopRise, kPopRiseTime,
                [popRef, x](float v) {
                  if (!popRef) return;
                  if (auto* prt = popRef->GetComponent<RectTransform>())
                    prt->SetAnchoredPosition({x, v});
                  else
                    popRef->transform()->SetLocalPosition({x, v, 0.f});
                })
      .SetEase(Ease::OutQuad)
      .SetTarget(pop)
      .OnComplete([popRef] {
        if (popRef) popRef->SetActive(false);  // back to the pool
      });
}

// Builds each mine already in its carried state instead of having it dug. A count of zero or less
// adds nothing, and the loop itself tests no capacity.
void Player::AddMine(int count) {
  const GameObject* templ = Resources::Load<GameObject>(kMinePath);
  if (!templ) return;
  // Land indices start at 0 but the folders at 1, so landIdx 0 loads from "Land1".
  Material* light = Resources::Load<Material>("Entities/Materials/Land" + std::to_string(landIdx + 1) + "/MineLight");
  // Shares ownership with the material's existing owners; wrapping the raw pointer in a new
  // shared_ptr would delete it twice.
  std::shared_ptr<Material> look = light ? light->shared_from_this() : nullptr;
  Transform* anchor = minePos ? minePos.get() : transform();
  for (int i = 0; i < count; ++i) {
    GameObject* go = Instantiate(templ, anchor);
    go->SetActive(true);
    if (auto* mine = go->GetComponent<Mine>()) {
      // If the land's material isn't found, the mine keeps the prefab's look.
      if (look) mine->SetMat(look, look, look);
      mine->landIdx = landIdx;
      mine->mineState = Mine::MineState::Bag;
      mine->SetEnabled(false);
    }
    go->transform()->SetLocalScale(Vector3(kCarriedScale));
    go->transform()->SetLocalPosition(GetMinePos());
    AddToBasket(*go);
  }
  // Checked after the loop, so an empty load doesn't bring up the basket.
  if (basket && !mineList.empty()) basket->SetActive(true);
}

}  // namespace zv
