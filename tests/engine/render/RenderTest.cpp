// The renderer's CPU side: cameras, culling and batching, particles, text layout.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/Font.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Primitives.h"
#include "engine/render/Screen.h"
#include "engine/render/TextLayout.h"
#include "engine/render/TextMesh.h"
#include "engine/render/TrailRenderer.h"

namespace zv {
namespace {

class RenderTest : public ::testing::Test {
 protected:
  Runtime runtime;
  void SetUp() override { Screen::SetSize(540, 960); }
  Camera* MakeCamera(Vector3 at, Vector3 euler) {
    GameObject* go = GameObject::Create("Camera");
    go->transform()->SetPosition(at);
    go->transform()->SetEulerAngles(euler);
    return go->AddComponent<Camera>();
  }
  DrawList Build(const Camera& cam, uint32_t mask = ~0u) {
    RenderWorld& w = RenderWorld::Current();
    w.Refresh();
    DrawList list;
    DrawListBuilder().Build(w, cam.viewProjectionMatrix(), cam.transform()->position(), mask, list);
    return list;
  }
};

TEST_F(RenderTest, ScreenAndWorldPointsRoundTrip) {
  Camera* cam = MakeCamera({0, 10, -10}, {45, 30, 0});
  const Vector3 world{2, 1, 3};
  const Vector3 screen = cam->WorldToScreenPoint(world);
  EXPECT_GT(screen.z, 0);
  const Vector3 back = cam->ScreenToWorldPoint(screen);
  EXPECT_NEAR(glm::length(back - world), 0, 1e-3f);
  // The centre of the screen looks straight ahead.
  const Ray ray = cam->ScreenPointToRay(Vector2(270, 480));
  EXPECT_NEAR(glm::length(ray.direction - cam->transform()->forward()), 0, 1e-4f);
  // Right on screen is +x of the camera, up is +y.
  const Vector3 right = cam->WorldToScreenPoint(cam->transform()->position() + cam->transform()->forward() * 5.f +
                                                cam->transform()->right());
  EXPECT_GT(right.x, 270);
  EXPECT_NEAR(right.y, 480, 1e-2f);
}

TEST_F(RenderTest, OrthographicCameraMapsItsHeightToTheScreen) {
  Camera* cam = MakeCamera({0, 0, -10}, {0, 0, 0});
  cam->orthographic = true;
  cam->orthographicSize = 4.8f;  // 100 pixels a unit on a 960-pixel screen
  const Vector3 p = cam->WorldToScreenPoint({1, 2, 0});
  EXPECT_NEAR(p.x, 370, 1e-3f);
  EXPECT_NEAR(p.y, 680, 1e-3f);
  EXPECT_NEAR(p.z, 10, 1e-4f);
}

// Tiles in a big grid in four materials; the camera sees one corner of it.
TEST_F(RenderTest, DrawCallsFollowWhatIsInView) {
  std::shared_ptr<Material> mats[4];
  for (int i = 0; i < 4; ++i) mats[i] = Material::Create(ShaderKind::Lit, {0.2f * float(i), 0.5f, 0.5f, 1});
  for (int x = 0; x < 100; ++x)
    for (int z = 0; z < 100; ++z) {
      GameObject* t = Primitives::Create(PrimitiveType::Box, "Tile", nullptr, mats[(x + z) % 4]);
      t->transform()->SetPosition({float(x) * 2.f, 0, float(z) * 2.f});
    }
  // Looking straight down at one corner, through an orthographic lens.
  Camera* cam = MakeCamera({9, 50, 9}, {90, 0, 0});
  cam->orthographic = true;
  cam->orthographicSize = 9.5f;
  cam->farClipPlane = 100;
  const float halfZ = 9.5f, halfX = 9.5f * 540.f / 960.f;
  int inView = 0;
  for (int x = 0; x < 100; ++x)
    for (int z = 0; z < 100; ++z)
      if (std::abs(float(x) * 2 - 9) <= halfX + 0.5f && std::abs(float(z) * 2 - 9) <= halfZ + 0.5f) ++inView;
  const DrawList list = Build(*cam);
  // Four colours of one lit box: one call, each instance carrying its material's colour.
  ASSERT_EQ(list.opaque.size(), 1u);
  EXPECT_TRUE(list.opaque[0].colorInInstances);
  EXPECT_EQ(list.opaque[0].instanceCount, uint32_t(inView));
  int reddest = 0;
  for (const InstanceData& d : list.instances) reddest += d.color.x > 0.5f;
  EXPECT_GT(reddest, 0);  // the fourth material's 0.6 red reached its instances
  EXPECT_EQ(list.consideredRenderers, 10000u);
}

TEST_F(RenderTest, CullingMasksMovesAndRemovalsAreSeen) {
  Camera* cam = MakeCamera({0, 0, -10}, {0, 0, 0});
  GameObject* a = Primitives::Create(PrimitiveType::Sphere, "A");
  GameObject* b = Primitives::Create(PrimitiveType::Sphere, "B");
  b->SetLayer(5);
  EXPECT_EQ(Build(*cam).instances.size(), 2u);
  EXPECT_EQ(Build(*cam, ~(1u << 5)).instances.size(), 1u);  // the layer is masked out
  a->transform()->SetPosition({0, 0, -50});                 // behind the camera
  EXPECT_EQ(Build(*cam).instances.size(), 1u);
  b->SetActive(false);
  EXPECT_EQ(Build(*cam).instances.size(), 0u);
  b->SetActive(true);
  a->transform()->SetPosition({0, 0, 0});
  a->GetComponent<MeshRenderer>()->material()->SetFloat("_Depth", 2);  // its own material, drawn otherwise
  const DrawList list = Build(*cam);
  EXPECT_EQ(list.instances.size(), 2u);
  EXPECT_EQ(list.opaque.size(), 2u);
}

// The render world reads only the transforms that changed: whatever way a
// renderer's placement or layer changes, the next frame must see it.
TEST_F(RenderTest, EveryWayOfMovingARendererReachesTheNextFrame) {
  Camera* cam = MakeCamera({0, 0, -10}, {0, 0, 0});
  GameObject* cart = GameObject::Create("Cart");
  GameObject* ore = Primitives::Create(PrimitiveType::Sphere, "Ore", cart->transform());
  ore->AddComponent<TextMesh>();  // a second component changes nothing for the renderer
  GameObject* shelf = GameObject::Create("Shelf");
  shelf->transform()->SetPosition({0, 0, -50});  // behind the camera
  auto seen = [&] { return Build(*cam, ~(1u << 31)).instances.size(); };
  struct Step {
    const char* what;
    std::function<void()> act;
    size_t seen;
  };
  const Step steps[] = {
      {"in view", [] {}, 1},
      {"its parent moves it behind the camera",
       [&] {
         cart->transform()->SetPosition({0, 0, -50});
       },
       0},
      {"the parent moves back, read in between",
       [&] {
         (void)ore->transform()->position();  // someone reads the matrix before the frame does
         cart->transform()->SetPosition({0, 0, 0});
       },
       1},
      {"its layer is masked out", [&] { ore->SetLayer(31); }, 0},
      {"its layer comes back", [&] { ore->SetLayer(0); }, 1},
      {"put on a shelf behind the camera", [&] { ore->transform()->SetParent(shelf->transform(), false); }, 0},
      {"the shelf's grandparent move counts too",
       [&] {
         GameObject* room = GameObject::Create("Room");
         shelf->transform()->SetParent(room->transform(), false);
         room->transform()->SetPosition({0, 0, 50});
       },
       1},
  };
  for (const Step& s : steps) {
    s.act();
    EXPECT_EQ(seen(), s.seen) << s.what;
  }
  // Moved, then gone before the frame: nothing left behind to read.
  ore->transform()->SetPosition({1, 0, 0});
  runtime.DestroyImmediate(ore);
  EXPECT_EQ(seen(), 0u);
}

TEST_F(RenderTest, TransparentBatchesDrawFarToNear) {
  Camera* cam = MakeCamera({0, 0, -10}, {0, 0, 0});
  auto glass = Material::Create(ShaderKind::Sprite, {1, 1, 1, 0.5f});
  auto smoke = Material::Create(ShaderKind::Additive, {0.5f, 0.5f, 0.5f, 0.5f});
  Primitives::Create(PrimitiveType::Quad, "Near", nullptr, glass)->transform()->SetPosition({0, 0, 0});
  Primitives::Create(PrimitiveType::Quad, "Far", nullptr, smoke)->transform()->SetPosition({0, 0, 20});
  DrawList list = Build(*cam);
  DrawListBuilder::SortTransparent(list);
  ASSERT_EQ(list.transparent.size(), 2u);
  EXPECT_EQ(list.transparent[0].key.material, smoke.get());
  EXPECT_TRUE(list.opaque.empty());
}

// Renderers draw together when they would draw the same: copies of a material,
// materials that differ only in a base colour the shader multiplies in, and
// equal meshes made apart. Anything else that changes the picture parts them.
TEST_F(RenderTest, RenderersThatDrawAlikeShareADrawCall) {
  struct Case {
    const char* what;
    ShaderKind shader;
    void (*second)(Material&, std::shared_ptr<Mesh>&);
    size_t calls;
  };
  const Case cases[] = {
      {"a copy under another name", ShaderKind::Lit, [](Material& m, std::shared_ptr<Mesh>&) { m.name = "Copy"; }, 1},
      {"another base colour", ShaderKind::Lit,
       [](Material& m, std::shared_ptr<Mesh>&) {
         m.SetColor({1, 0, 0, 1});
       },
       1},
      {"an equal mesh made apart", ShaderKind::Lit,
       [](Material&, std::shared_ptr<Mesh>& mesh) { mesh = Primitives::MakeBox(); }, 1},
      {"another base colour on a ring", ShaderKind::Ring,
       [](Material& m, std::shared_ptr<Mesh>&) {
         m.SetColor({1, 0, 0, 1});
       },
       2},
      {"another value", ShaderKind::Lit, [](Material& m, std::shared_ptr<Mesh>&) { m.SetFloat("_Depth", 3); }, 2},
      {"another mesh", ShaderKind::Lit,
       [](Material&, std::shared_ptr<Mesh>& mesh) {
         mesh = Primitives::MakeBox({2, 1, 1});
       },
       2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Runtime rt;
    Screen::SetSize(540, 960);
    Camera* cam = MakeCamera({0, 0, -10}, {0, 0, 0});
    auto first = Material::Create(c.shader, {0, 0, 1, 1});
    auto second = std::make_shared<Material>(*first);
    std::shared_ptr<Mesh> mesh = Primitives::MakeBox(), secondMesh = mesh;
    c.second(*second, secondMesh);
    for (int i = 0; i < 2; ++i) {
      GameObject* go = GameObject::Create("Prop");
      go->AddComponent<MeshFilter>()->SetMesh(i ? secondMesh : mesh);
      go->AddComponent<MeshRenderer>()->SetSharedMaterial(i ? second : first);
      go->transform()->SetPosition({float(i) * 2 - 1, 0, 0});
    }
    const DrawList list = Build(*cam);
    EXPECT_EQ(list.opaque.size() + list.transparent.size(), c.calls);
    ASSERT_EQ(list.instances.size(), 2u);
    if (c.calls == 1 && c.shader != ShaderKind::Ring) {
      // Each instance still shows its own material's colour.
      const Color b = second->color();
      EXPECT_EQ(list.instances[0].color, Vector4(0, 0, 1, 1));
      EXPECT_EQ(list.instances[1].color, Vector4(b.r, b.g, b.b, b.a));
    }
  }
}

TEST_F(RenderTest, BurstParticlesLiveTheirLifetimeThenTheSystemStops) {
  auto* ps = GameObject::Create("Dust")->AddComponent<ParticleSystem>();
  ps->Stop();
  ps->Clear();
  ps->main.duration = 0.5f;
  ps->main.startLifetime = {0.8f, 1.0f};
  ps->emission.bursts = {{0.f, 12}, {0.25f, 5}};
  ps->Play();
  EXPECT_TRUE(ps->isPlaying());
  EXPECT_EQ(ps->particleCount(), 12);
  runtime.RunSeconds(0.3f);
  EXPECT_EQ(ps->particleCount(), 17);
  runtime.RunSeconds(0.6f);  // emission is over, particles still alive
  EXPECT_TRUE(ps->isPlaying());
  EXPECT_FALSE(ps->isEmitting());
  runtime.RunSeconds(0.5f);
  EXPECT_EQ(ps->particleCount(), 0);
  EXPECT_FALSE(ps->isPlaying());
  ps->Play();
  ps->Stop();
  EXPECT_FALSE(ps->isPlaying());
  EXPECT_EQ(ps->particleCount(), 12);  // they fade out on their own
  ps->Clear();
  EXPECT_EQ(ps->particleCount(), 0);
}

TEST_F(RenderTest, ParticlesStopWithTheGameClock) {
  auto* ps = GameObject::Create("Sparks")->AddComponent<ParticleSystem>();
  ps->main.startLifetime = 0.5f;
  ps->emission.bursts = {{0.f, 3}};
  ps->Play();
  runtime.clock().timeScale = 0;  // an advertisement is on screen
  runtime.RunSeconds(2.f);
  EXPECT_TRUE(ps->isPlaying());
  EXPECT_EQ(ps->particleCount(), 3);
}

TEST_F(RenderTest, TextWrapsAtSpacesAndAligns) {
  const std::shared_ptr<Font> font = Font::Default();
  ASSERT_TRUE(font);
  TextSettings st;
  st.fontSize = 10;
  st.alignment = TextAnchor::UpperRight;
  const float oneWord = LayoutText(*font, "DEPTH", st, {0, 0, 1000, 100}, nullptr).size.x;
  std::vector<GlyphQuad> quads;
  const TextLayoutResult r = LayoutText(*font, "DEPTH DEPTH DEPTH", st, {0, 0, oneWord * 2.5f, 100}, &quads);
  EXPECT_EQ(r.lines, 2);
  EXPECT_EQ(quads.size(), 15u);
  float right = 0, top = 0;
  for (const GlyphQuad& q : quads) {
    right = std::max(right, q.max.x);
    top = std::max(top, q.max.y);
  }
  EXPECT_NEAR(right, oneWord * 2.5f, 1.f);  // flush right
  EXPECT_LE(top, 100.f + 1.f);
  EXPECT_EQ(LayoutText(*font, "a\nb\n\nc", st, {0, 0, 100, 100}, nullptr).lines, 4);
}

// Cameras cull world labels by the boxes the render world keeps for them: the
// box follows the label's moves (its parent's too), text and layer.
TEST_F(RenderTest, TheRenderWorldsLabelBoxesFollowTheirLabels) {
  GameObject* post = GameObject::Create("Post");
  GameObject* sign = GameObject::Create("Sign", post->transform());
  auto* label = sign->AddComponent<TextMesh>();
  label->SetText("42");
  RenderWorld& w = RenderWorld::Current();
  auto entry = [&] {
    w.Refresh();
    EXPECT_EQ(w.textEntries().size(), 1u);
    return w.textEntries().front();
  };
  auto centreX = [&] {
    const RenderWorld::TextEntry e = entry();
    return (e.lo.x + e.hi.x) * 0.5f;
  };
  EXPECT_NEAR(centreX(), 0, 0.1f);
  post->transform()->SetPosition({5, 0, 0});
  EXPECT_NEAR(centreX(), 5, 0.1f);
  const float narrow = entry().hi.x - entry().lo.x;
  label->SetText("4,200,000");
  EXPECT_GT(entry().hi.x - entry().lo.x, narrow * 2);
  sign->SetLayer(3);
  EXPECT_EQ(entry().layerBit, 1u << 3);
  label->SetText("");
  EXPECT_EQ(entry().layerBit, 0u);  // nothing to show, nothing to draw
  sign->SetActive(false);
  w.Refresh();
  EXPECT_TRUE(w.textEntries().empty());
}

}  // namespace
}  // namespace zv

namespace zv {
namespace {

TEST_F(RenderTest, TrailKeepsThePathOfItsLastSecondsOnly) {
  GameObject* mine = GameObject::Create("Mine");
  auto* trail = mine->AddComponent<TrailRenderer>();
  trail->time = 0.5f;
  trail->minVertexDistance = 0.1f;
  for (int i = 0; i < 30; ++i) {  // half a second moving 0.2 a frame
    mine->transform()->SetPosition({0.2f * float(i), 0, 0});
    runtime.RunFrame(1 / 60.f);
  }
  EXPECT_GE(trail->positionCount(), 28);
  trail->emitting = false;
  runtime.RunSeconds(0.6f);
  EXPECT_EQ(trail->positionCount(), 0);
  trail->emitting = true;
  runtime.RunFrames(3);
  EXPECT_EQ(trail->positionCount(), 1);  // standing still: one point that follows the object
  trail->SetEnabled(false);
  trail->SetEnabled(true);  // switched on again: starts afresh
  EXPECT_EQ(trail->positionCount(), 0);
}

TEST_F(RenderTest, WorldLabelIsCentredOnItsObject) {
  GameObject* sign = GameObject::Create("Sign");
  sign->transform()->SetPosition({3, 1, 0});
  auto* label = sign->AddComponent<TextMesh>();
  label->SetText("123");
  label->SetFontSize(0.5f);
  const Bounds b = label->bounds();
  EXPECT_NEAR(b.center.x, 3, 0.05f);
  EXPECT_NEAR(b.center.y, 1, 0.1f);
  EXPECT_GT(b.extents.x, 0.3f);  // three digits are wider than one line is tall
  EXPECT_LT(b.extents.y, 0.3f);
}

// A label in view gives its quads where its object stands, follows the object
// when it moves, shows a new colour, and gives nothing outside the view.
TEST_F(RenderTest, WorldLabelFollowsItsObjectAndCostsNothingOutOfView) {
  Camera* cam = MakeCamera({0, 0, -10}, {0, 0, 0});
  const Frustum view = Frustum::FromMatrix(cam->viewProjectionMatrix());
  GameObject* sign = GameObject::Create("Sign");
  auto* label = sign->AddComponent<TextMesh>();
  label->SetText("42");
  auto centreX = [&] {
    UiDrawData d;
    label->BuildGeometry(d, &view);
    float sum = 0;
    for (const UiVertex& v : d.vertices) sum += v.position.x;
    return d.vertices.empty() ? -999.f : sum / float(d.vertices.size());
  };
  EXPECT_NEAR(centreX(), 0, 0.1f);
  sign->transform()->SetPosition({2, 0, 0});
  EXPECT_NEAR(centreX(), 2, 0.1f);
  label->color = {1, 0, 0, 1};
  UiDrawData red;
  label->BuildGeometry(red, &view);
  ASSERT_FALSE(red.vertices.empty());
  EXPECT_EQ(red.vertices.back().color, Color32::From({1, 0, 0, 1}));
  sign->transform()->SetPosition({0, 0, -30});  // behind the camera
  EXPECT_EQ(centreX(), -999.f);
}

}  // namespace
}  // namespace zv

namespace zv {
namespace {

// Every face of the convex primitives looks outwards and winds so that the
// renderer keeps its front (cross(b - a, c - a) points away from the viewer).
TEST(Primitives, FacesLookOutwardsAndKeepTheirFront) {
  for (PrimitiveType type : {PrimitiveType::Box, PrimitiveType::Sphere, PrimitiveType::Capsule, PrimitiveType::Cylinder,
                             PrimitiveType::Quad, PrimitiveType::Ring}) {
    const Mesh& m = *Primitives::Get(type);
    const bool flat = type == PrimitiveType::Quad || type == PrimitiveType::Ring;
    ASSERT_FALSE(m.indices.empty());
    for (size_t i = 0; i < m.indices.size(); i += 3) {
      const MeshVertex& a = m.vertices[m.indices[i]];
      const MeshVertex& b = m.vertices[m.indices[i + 1]];
      const MeshVertex& c = m.vertices[m.indices[i + 2]];
      const Vector3 centre = (a.position + b.position + c.position) / 3.f;
      const Vector3 outward = flat ? Vector3(0, 0, -1) : centre;
      ASSERT_GT(glm::dot(a.normal, outward), 0) << m.name << " triangle " << i / 3;
      ASSERT_LT(glm::dot(glm::cross(b.position - a.position, c.position - a.position), a.normal), 0)
          << m.name << " triangle " << i / 3;
    }
  }
}

}  // namespace
}  // namespace zv
