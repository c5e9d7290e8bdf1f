// Colour, fade and fill tweens of materials and widgets.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/render/MaterialTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/GraphicTweens.h"

namespace zv {
namespace {

TEST(ColorTweens, ArrowBlinksOnItsMaterialAndEndsWhereItStarted) {
  Runtime runtime;
  auto arrow = Material::Create(ShaderKind::Sprite, {1, 1, 1, 0});
  // Fade in and out three times: six loops of 1.5 s, back and forth.
  DOColor(arrow, {1, 1, 1, 1}, 1.5f).SetEase(Ease::Linear).SetLoops(6, LoopType::Yoyo);
  runtime.RunSeconds(0.75f);
  EXPECT_NEAR(arrow->color().a, 0.5f, 0.02f);
  runtime.RunSeconds(0.75f);
  EXPECT_NEAR(arrow->color().a, 1.f, 0.02f);
  runtime.RunSeconds(7.6f);
  EXPECT_NEAR(arrow->color().a, 0.f, 1e-4f);
  EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST(ColorTweens, OtherColourPropertiesAndFreedMaterials) {
  Runtime runtime;
  auto ring = Material::Create(ShaderKind::Ring);
  DOColor(ring, {0, 0, 0, 1}, 1.f, "_BackColor").SetEase(Ease::Linear);
  auto gone = Material::Create(ShaderKind::Lit);
  DOFade(gone, 0.f, 1.f);
  gone.reset();  // its tween stops without touching it
  runtime.RunSeconds(1.05f);
  EXPECT_EQ(ring->GetColor("_BackColor"), (Color{0, 0, 0, 1}));
  EXPECT_EQ(ring->color(), (Color{1, 1, 1, 1}));
  EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST(ColorTweens, WidgetsFadeFillAndStopWithTheirObject) {
  Runtime runtime;
  GameObject* popup = GameObject::Create("Popup");
  auto* group = popup->AddComponent<CanvasGroup>();
  group->alpha = 0;
  auto* bar = popup->AddComponent<Image>();
  bar->SetFillAmount(0);
  DOFade(group, 1.f, 0.5f);
  DOFillAmount(bar, 1.f, 0.5f);
  DOColor(bar, {1, 0, 0, 1}, 0.5f);
  runtime.RunSeconds(0.55f);
  EXPECT_EQ(group->alpha, 1.f);
  EXPECT_EQ(bar->fillAmount(), 1.f);
  EXPECT_EQ(bar->color(), (Color{1, 0, 0, 1}));
  DOFade(bar, 0.f, 1.f);
  Destroy(popup);
  runtime.RunSeconds(1.1f);  // the fade stops once the image is gone
  EXPECT_EQ(Tweens::ActiveCount(), 0);
}

}  // namespace
}  // namespace zv
