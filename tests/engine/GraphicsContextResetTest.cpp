// A phone may throw the GL context away while the game is in the background:
// after a new one is made, the renderer draws the same picture as before, with
// its programs built again and its meshes and font texture uploaded again.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/platform/Window.h"
#include "engine/render/Camera.h"
#include "engine/render/GlRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/Primitives.h"
#include "engine/render/Screen.h"
#include "engine/render/TextMesh.h"

namespace zv {
namespace {

std::vector<uint8_t> Picture(GlRenderer& renderer) {
  renderer.DrawFrame();
  int w = 0, h = 0;
  std::vector<uint8_t> rgba;
  EXPECT_TRUE(renderer.ReadPixels(w, h, rgba));
  return rgba;
}

TEST(GraphicsContextReset, TheSamePictureAfterANewContext) {
  std::unique_ptr<Window> window = Window::Open({270, 480, "test", true, false});
  if (!window) GTEST_SKIP() << "no offscreen GLES context here";
  Runtime runtime;
  Screen::SetSize(window->drawableWidth(), window->drawableHeight());
  GlRenderer& renderer = runtime.AddSystem<GlRenderer>();
  renderer.SetDrawEveryFrame(false);
  ASSERT_TRUE(renderer.ok());

  GameObject* eye = GameObject::Create("Camera");
  eye->transform()->SetPosition({0, 3, -6});
  eye->transform()->SetEulerAngles({25, 0, 0});
  eye->AddComponent<Camera>();
  GameObject* box =
      Primitives::Create(PrimitiveType::Box, "Box", nullptr, Material::Create(ShaderKind::Lit, {0.9f, 0.3f, 0.1f, 1}));
  box->transform()->SetEulerAngles({0, 30, 0});
  GameObject* label = GameObject::Create("Label");
  label->transform()->SetPosition({0, 1.2f, 0});
  label->AddComponent<TextMesh>()->SetText("DIG 42");
  runtime.RunFrame(1 / 60.f);

  const std::vector<uint8_t> before = Picture(renderer);
  ASSERT_TRUE(window->RecreateContext(runtime));
  ASSERT_TRUE(renderer.ok());
  const std::vector<uint8_t> after = Picture(renderer);
  ASSERT_EQ(before.size(), after.size());
  EXPECT_TRUE(before == after) << "the picture changed when the context was made again";
  // And it is a picture of something: the box's orange is on it.
  bool orange = false;
  for (size_t i = 0; i + 3 < after.size() && !orange; i += 4) orange = after[i] > 150 && after[i + 2] < 80;
  EXPECT_TRUE(orange);
}

}  // namespace
}  // namespace zv
