#pragma once
// PetEggOutcome: the hatching popup. An egg drops in, hops, shakes, swells,
// flashes and gives way to the pet that came out; then the result panel shows
// the pet's name, rarity and buff and offers the next egg, for gems or for a
// rewarded advertisement.
#include <map>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"

namespace zv {

class Button;
class GameObject;
class Image;
class PetSystem;
class RawImage;
class RectTransform;
class Text;
class Transform;

class PetEggOutcome : public Component {
 public:
  // --- authored links and settings, in this order ------------------------------------
  Ref<PetSystem> petSystem;
  float duration = 1.5f;            // seconds between the reveal and the result
  Ease bounce = Ease::InOutBounce;  // the egg's hop
  Ref<Image> eggImage;
  Ref<RectTransform> eggMagic, eggFlash;  // effect overlays placed on the egg
  Ref<RawImage> eggPet;                   // the revealed pet
  Ref<GameObject> background;             // the result panel
  Ref<RawImage> rawImage;                 // the pet on the result panel
  Ref<Button> closeBtn, watchAdBtn, diamondBtn;
  Ref<Text> diamonCostText;
  Ref<Text> loadAdsText;  // not driven by code
  Ref<Text> petName, petRarityText, petbuffText;
  Ref<GameObject> adsImage;                        // shown when a rewarded advertisement is ready
  Ref<Text> loadingText;                           // shown when none is
  Ref<GameObject> maskPanel;                       // tutorial mask on the result
  Ref<Transform> gesture, gestureNext;             // tutorial pointing hands
  Ref<GameObject> nextPet;                         // tutorial hint after the first hatch is closed
  bool firstBuy = false;                           // the first-purchase tutorial is running
  std::map<int, std::shared_ptr<Sprite>> sprites;  // egg pictures by land number (1..8)

  static constexpr float DROP_HEIGHT = 550.f;  // canvas units the egg falls from
  // Seconds from the start of a hatch to its reveal and to its result, with the default timing.
  static constexpr float REVEAL_AT = 0.5f + 0.5f + 0.1f + 3.f + 0.5f;
  float HatchSeconds() const { return REVEAL_AT + 0.5f + duration; }

  int LandIdx() const;
  int diamonCost() const;

  // Plays the hatch of the land's pet `idx`.
  void StartAniamtion(int idx);
  // The first-purchase tutorial: both hands shake, and the result shows its mask.
  void FirstOpen();
  // Bound to the close button.
  void OnClosePetShop();
  // Hides the hint shown after the first hatch (its HUD button was tapped) and stops its hand.
  void CloseNextHint();
  // The next egg: for gems, or for an advertisement (only while one was ready).
  void OnBuyPetUseDiamond();
  void OnBuyPetWatchAd();
  // A hatch is playing (its buy buttons are hidden; a buy now does nothing).
  bool hatching() const { return hatching_; }

  // Draws one pet of land `landIdx`'s egg, stores it with `gemPrice` gems
  // spent in one save, and counts the hatch; the drawn pet's id, or -1 when
  // nothing was bought (too few gems, a land without pets).
  static int BuyEgg(int landIdx, int gemPrice);
  // Loads (once) the egg picture of the player's land.
  static std::shared_ptr<Sprite> EggSprite(std::map<int, std::shared_ptr<Sprite>>& cache);
  // Shakes `hand`'s rotation for ever, a second a shake (the tutorial hands).
  static Tween ShakeForever(Transform* hand);

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void BuyComplete(int idx);
  void ShowBuyButtons(bool shown);
  void HideEffects();
  void StopTutorial();

  Sequence hatch_;
  Tween gestureShake_, gestureNextShake_;
  bool hatching_ = false;
  bool watching_ = false;  // this popup keeps the pet stages running
};

}  // namespace zv
