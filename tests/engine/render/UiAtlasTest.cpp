// The interface atlas: pictures gathered onto shared pages sample as they did
// on their own, and a canvas of many pictures and texts draws as one batch.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/render/CanvasSource.h"
#include "engine/render/RenderWorld.h"
#include "engine/render/Screen.h"
#include "engine/render/UiAtlas.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSprites.h"

namespace zv {
namespace {

// A picture whose every pixel differs, so a wrong place or a flipped copy shows.
std::shared_ptr<Texture2D> Gradient(int w, int h, uint8_t blue) {
  auto t = Texture2D::Create(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) t->SetPixel32(x, y, {uint8_t(x * 7), uint8_t(y * 11), blue, 255});
  t->Apply();
  return t;
}

// The page pixel that the texel centre (x, y) of a w x h picture maps to.
Color32 Sampled(const UiAtlas::Place& p, int x, int y, int w, int h) {
  const Vector2 uv = p.offset + Vector2((float(x) + 0.5f) / float(w), (float(y) + 0.5f) / float(h)) * p.scale;
  const auto* page = static_cast<const Texture2D*>(p.texture);
  return page->GetPixel32(int(std::floor(uv.x * float(page->width()))), int(std::floor(uv.y * float(page->height()))));
}

TEST(UiAtlas, PackedPicturesSampleAsOnTheirOwnWithTheirEdgesRepeated) {
  UiAtlas atlas;
  auto a = Gradient(9, 5, 10), b = Gradient(30, 20, 200);
  const UiAtlas::Place pa = atlas.Find(a.get()), pb = atlas.Find(b.get());
  ASSERT_NE(pa.texture, a.get());
  EXPECT_EQ(pa.texture, pb.texture);  // one page, so one batch
  for (auto [tex, place] : {std::pair{a.get(), pa}, std::pair{b.get(), pb}})
    for (int y = 0; y < tex->height(); ++y)
      for (int x = 0; x < tex->width(); ++x)
        ASSERT_EQ(Sampled(place, x, y, tex->width(), tex->height()), tex->GetPixel32(x, y)) << x << "," << y;
  // Just outside a corner the page holds the corner again (bilinear reaches there).
  EXPECT_EQ(Sampled(pa, -1, -1, 9, 5), a->GetPixel32(0, 0));
  EXPECT_EQ(Sampled(pa, 9, 5, 9, 5), a->GetPixel32(8, 4));
  // Plain white: every uv lands on white.
  const UiAtlas::Place white = atlas.Find(nullptr);
  EXPECT_EQ(white.texture, pa.texture);
  EXPECT_EQ(Sampled(white, 0, 0, 1, 1), (Color32{255, 255, 255, 255}));
}

TEST(UiAtlas, ChangedPixelsAreCopiedAgainAndPicturesThatCannotShareDrawOnTheirOwn) {
  UiAtlas atlas;
  auto icon = Gradient(8, 8, 0);
  const UiAtlas::Place first = atlas.Find(icon.get());
  icon->SetPixel32(3, 3, {1, 2, 3, 4});
  icon->Apply();
  EXPECT_EQ(Sampled(atlas.Find(icon.get()), 3, 3, 8, 8), (Color32{1, 2, 3, 4}));
  EXPECT_EQ(atlas.Find(icon.get()).offset, first.offset);  // same place
  for (int i = 0; i < UiAtlas::kMaxRepacks; ++i) {
    icon->Apply();
    atlas.Find(icon.get());
  }
  EXPECT_EQ(atlas.Find(icon.get()).texture, icon.get()) << "a picture that keeps changing stops being copied";

  auto tiles = Gradient(8, 8, 0);
  tiles->wrapMode = TextureWrapMode::Repeat;
  auto pixelArt = Gradient(8, 8, 0);
  pixelArt->filterMode = FilterMode::Point;
  auto poster = Gradient(UiAtlas::kMaxPacked + 1, 4, 0);
  for (const Texture2D* own : {tiles.get(), pixelArt.get(), poster.get()}) {
    const UiAtlas::Place p = atlas.Find(own);
    EXPECT_EQ(p.texture, own);
    EXPECT_EQ(p.scale, Vector2(1, 1));
  }
}

// A HUD strip of panels, badges, icons and labels in hierarchy order: without
// the atlas each change of picture starts a draw call, with it the canvas is one.
TEST(UiAtlas, ACanvasOfManyPicturesAndTextsIsOneBatch) {
  Runtime runtime;
  Screen::SetSize(540, 960);
  auto* canvas = GameObject::Create("Canvas")->AddComponent<Canvas>();
  auto icon = Gradient(32, 32, 90);
  for (int i = 0; i < 4; ++i) {
    auto add = [&](std::shared_ptr<Sprite> sprite) {
      GameObject* go = GameObject::Create("Part", canvas->transform());
      go->AddComponent<RectTransform>()->SetSizeDelta({100, 100});
      go->AddComponent<Image>()->SetSprite(std::move(sprite));
    };
    add(UiSprites::RoundedRect(24));
    add(UiSprites::Circle(128));
    add(Sprite::Create(icon));
    add(nullptr);  // a plain rectangle
    GameObject* label = GameObject::Create("Label", canvas->transform());
    label->AddComponent<RectTransform>()->SetSizeDelta({200, 60});
    label->AddComponent<Text>()->SetText("x" + std::to_string(i));
  }
  runtime.RunFrames(1);
  UiDrawData alone;
  canvas->BuildDrawData(alone);
  EXPECT_GE(alone.batches.size(), 20u);
  UiDrawData gathered;
  gathered.atlas = &RenderWorld::Current().uiAtlas;
  canvas->BuildDrawData(gathered);
  EXPECT_EQ(gathered.batches.size(), 1u);
  ASSERT_EQ(gathered.vertices.size(), alone.vertices.size());
  // Same corners and colours; only the texture coordinates moved onto the page.
  for (size_t i = 0; i < alone.vertices.size(); ++i) {
    EXPECT_EQ(gathered.vertices[i].position, alone.vertices[i].position);
    EXPECT_EQ(gathered.vertices[i].color, alone.vertices[i].color);
  }
}

}  // namespace
}  // namespace zv
