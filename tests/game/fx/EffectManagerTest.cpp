// Pooled and one-off particle effects played by name.
#include <gtest/gtest.h>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Runtime.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/ParticleSystemRenderer.h"
#include "engine/render/Screen.h"
#include "game/core/CommonTools.h"
#include "game/fx/EffectManager.h"

namespace zv {
namespace {

// An effect whose particles live exactly one second.
GameObject* OneSecondEffect() {
  GameObject* go = GameObject::CreateTemplate("Dig");
  auto* ps = go->AddComponent<ParticleSystem>();
  // With no start of its own, an effect found playing in a test was started by the manager.
  ps->main.playOnAwake = false;
  ps->main.duration = 0.5f;
  ps->main.startLifetime = 1.f;
  // All four particles appear at time 0, so the effect ends at 1 s, when the last particle dies,
  // and not at 0.5 s when its duration is over.
  ps->emission.bursts = {{0.f, 4}};
  go->AddComponent<ParticleSystemRenderer>();
  return go;
}

class EffectManagerTest : public ::testing::Test {
 protected:
  // As a member it exists before SetUp runs, which needs it for the manager and the group object.
  // Each test gets a fresh one.
  Runtime runtime;
  EffectManager* fx = nullptr;
  GameObject* group = nullptr;
  void SetUp() override {
    Resources::RegisterPrefab("Effects/Dig", OneSecondEffect);
    fx = EffectManager::Instance();
    group = GameObject::Create("Tiles");
  }
  std::vector<Ref<GameObject>>& Pool() { return fx->effectInstanceDict["Dig"]; }
};

TEST_F(EffectManagerTest, PoolGrowsToWhatPlaysAtOnceThenReusesFinishedInstances) {
  for (int i = 0; i < 3; ++i) {
    // The plays start at 0, 0.2 and 0.4 s. Each begins while the earlier ones still have live
    // particles, so no instance is free and the pool grows by one each time.
    fx->PlayEffectInPool("Dig", group->transform(), {float(i), 0, 0}, nullptr);
    runtime.RunSeconds(0.2f);
  }
  ASSERT_EQ(Pool().size(), 3u);
  runtime.RunSeconds(0.5f);  // the first has finished (1.1 s), the others not yet
  fx->PlayEffectInPool("Dig", group->transform(), {7, 0, 0}, nullptr);
  ASSERT_EQ(Pool().size(), 3u);
  // The finished instance at index 0 was taken again and moved, while the other two, at 0.9 s and
  // 0.7 s, were left to play on.
  EXPECT_EQ(Pool()[0]->transform()->position(), Vector3(7, 0, 0));
  EXPECT_EQ(Pool()[0]->transform()->parent(), group->transform());
  EXPECT_TRUE(Pool()[0]->GetComponent<ParticleSystem>()->isPlaying());
}

TEST_F(EffectManagerTest, GivenMaterialGoesToTheParticleRenderer) {
  auto tileMat = Material::Create(ShaderKind::Lit, {0.3f, 0.8f, 0.2f, 1});
  fx->PlayEffectInPool("Dig", group->transform(), {0, 0, 0}, tileMat);
  ASSERT_EQ(Pool().size(), 1u);
  auto* r = Pool()[0]->GetComponent<ParticleSystemRenderer>();
  EXPECT_EQ(r->sharedMaterial(), tileMat);
  // Longer than the particles live, so the next play takes the same instance and r still points to
  // the renderer in use.
  runtime.RunSeconds(1.5f);
  fx->PlayEffectInPool("Dig", group->transform(), {0, 0, 0}, nullptr);  // no material: the last one stays
  EXPECT_EQ(r->sharedMaterial(), tileMat);
  EXPECT_TRUE(Pool()[0]->activeSelf());
}

TEST_F(EffectManagerTest, MissingEffectIsLoggedOncePerCallAndPlaysNothing) {
  LogCapture log;
  fx->PlayEffectInPool("Nope", group->transform(), {0, 0, 0}, nullptr);
  fx->PlayEffectInPool("Nope", group->transform(), {0, 0, 0}, nullptr);
  // The second call reports again: a failed lookup is not remembered as already logged.
  EXPECT_EQ(log.Count(LogLevel::Error), 2u);
  EXPECT_TRUE(log.Contains("missing effect asset: Nope"));
  EXPECT_TRUE(fx->effectInstanceDict["Nope"].empty());
  EXPECT_EQ(fx->PlayEffect("Nope", group->transform(), false, 0), nullptr);
  EXPECT_EQ(log.Count(LogLevel::Error), 3u);
}

TEST_F(EffectManagerTest, OneOffEffectStartsLateAndDestroysItselfAtTheEnd) {
  GameObject* kept = fx->PlayEffect("Dig", group->transform(), false, 0.f);
  ASSERT_NE(kept, nullptr);
  EXPECT_TRUE(kept->GetComponent<ParticleSystem>()->isPlaying());

  // A delayed effect returns null even though its object has been created, so the test has to
  // fetch it from the group.
  ASSERT_EQ(fx->PlayEffect("Dig", group->transform(), true, 0.3f), nullptr);
  ASSERT_EQ(group->transform()->childCount(), 2);
  // Index 0 is the effect kept from above. The Ref turns false once its object is destroyed, which
  // a plain pointer could not show.
  Ref<GameObject> late = group->transform()->GetChild(1)->gameObject();
  EXPECT_FALSE(late->activeSelf());
  runtime.RunSeconds(0.35f);
  EXPECT_TRUE(late->activeSelf());
  EXPECT_TRUE(late->GetComponent<ParticleSystem>()->isPlaying());
  // Brings the time to 0.85 s, just past the end at 0.8 s.
  runtime.RunSeconds(0.5f);  // duration 0.5 + delay 0.3
  EXPECT_FALSE(late);
  // This one was played with false for the third argument, so it outlives its own duration.
  EXPECT_TRUE(Ref<GameObject>(kept));
}

TEST(CommonToolsCamera, ConvertsThroughTheMainCamera) {
  Runtime runtime;
  Screen::SetSize(540, 960);
  EXPECT_EQ(CommonTools::GetScreenPosition({1, 2, 3}), Vector3(0, 0, 0));  // no main camera yet
  GameObject* other = GameObject::Create("Other");
  other->AddComponent<Camera>();
  // An untagged camera, made first and placed far to the side: picking it instead of the tagged
  // one would shift the results below.
  other->transform()->SetPosition({50, 0, 0});
  GameObject* go = GameObject::Create("Main Camera");
  go->SetTag("MainCamera");
  go->AddComponent<Camera>();
  go->transform()->SetPosition({0, 0, -10});
  // The origin lies straight ahead of the camera, so it lands in the middle of the 540 by 960
  // screen; z is the distance of 10 from the camera, not a world position.
  const Vector3 s = CommonTools::ScreenPosition({0, 0, 0});
  EXPECT_NEAR(s.x, 270, 1e-3f);
  EXPECT_NEAR(s.y, 480, 1e-3f);
  EXPECT_NEAR(s.z, 10, 1e-4f);
  // The way back: 4 units ahead of a camera at z = -10 is z = -6. In the next check the depth of
  // 10 comes from the second argument and leads back to the origin.
  const Vector3 w = CommonTools::CamWorldPosition({270, 480, 4});
  EXPECT_NEAR(glm::length(w - Vector3(0, 0, -6)), 0, 1e-4f);
  EXPECT_NEAR(glm::length(CommonTools::CamWorldPosition({270, 480, 0}, 10) - Vector3(0, 0, 0)), 0, 1e-4f);
}

}  // namespace
}  // namespace zv
