// Singletons: found or created once, kept across loads, shut down for good.
#include <gtest/gtest.h>

#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "game/core/GameManager.h"

using namespace zv;

namespace {
struct Counter : Singleton<Counter> {
  // Static, so it keeps its value from one test to the next; tests that check it set it to 0
  // first.
  static inline int made = 0;
  void Awake() override { ++made; }
};
constexpr int kOtherScene = 200;
}  // namespace

TEST(Singleton, CreatedOnceNamedAndKeptAcrossLoads) {
  Runtime rt;
  SceneManager::AddToBuild(kOtherScene, "Other", [] {});
  Counter::made = 0;
  Counter* c = Counter::Instance();
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(Counter::Instance(), c);
  EXPECT_EQ(Counter::made, 1);
  EXPECT_EQ(c->gameObject()->name(), "Counter (Singleton)");
  // Comparing addresses alone could be fooled by a new object placed where the old one was; the
  // Ref turns false once its own object is freed.
  Ref<Counter> ref(c);
  SceneManager::LoadScene(kOtherScene);
  rt.RunFrame(1 / 60.f);
  EXPECT_TRUE(ref);
  EXPECT_EQ(Counter::Instance(), c);
}

TEST(Singleton, PlacedInstanceIsFoundNotCreated) {
  Runtime rt;
  Counter::made = 0;
  Counter* placed = GameObject::Create("Placed")->AddComponent<Counter>();
  EXPECT_EQ(Counter::Instance(), placed);
  // One Awake in total: asking for the instance made no second one beside the placed component.
  EXPECT_EQ(Counter::made, 1);
  EXPECT_EQ(GameObject::Find("Counter (Singleton)"), nullptr);
}

TEST(Singleton, DestroyedTypeStaysShutDown) {
  Runtime rt;
  Counter* c = Counter::Instance();
  Destroy(c->gameObject());
  rt.RunFrame(1 / 60.f);
  EXPECT_EQ(Counter::Instance(), nullptr);
  // The second frame shows that the shutdown lasts, and does not just cover the frame in which the
  // object died.
  rt.RunFrame(1 / 60.f);
  EXPECT_EQ(Counter::Instance(), nullptr) << "no new instance for the rest of the run";
}

TEST(Singleton, NothingAfterTheQuitNotice) {
  Runtime rt;
  ASSERT_NE(Counter::Instance(), nullptr);
  rt.NotifyQuit();
  // No frame has run since the notice, so the refusal comes from the notice itself and does not
  // wait for the object to be destroyed.
  EXPECT_EQ(Counter::Instance(), nullptr);
  EXPECT_EQ(GameManager::Instance(), nullptr) << "also a type never made before";
}

TEST(Singleton, NewRunStartsOver) {
  {
    // The first run lives in its own block, so it is fully over, quit notice included, before the
    // next runtime starts; a shutdown mark that outlived it would make the last check fail.
    Runtime rt;
    Counter::Instance();
    rt.NotifyQuit();
  }
  Runtime rt;
  EXPECT_NE(Counter::Instance(), nullptr);
}

TEST(GameManager, SetsFrameRateMakesRenderTargetsAndRegistersLands) {
  Runtime rt;
  GameManager* gm = GameManager::Instance();
  // Nothing but the first Instance() call has happened, so creating the manager is what sets the
  // rate and makes the targets.
  EXPECT_EQ(Application::targetFrameRate(), 60);
  ASSERT_NE(gm->monumentRT(), nullptr);
  EXPECT_EQ(gm->monumentRT()->width(), 256);
  EXPECT_EQ(gm->monumentRT()->height(), 256);
  EXPECT_EQ(gm->treasureRT()->width(), 272);
  EXPECT_EQ(gm->treasureRT()->depthBits(), 24);
  EXPECT_EQ(gm->GetLand(5), nullptr);
  // Asking for an unknown land must not add an empty entry for it.
  EXPECT_TRUE(gm->landDict().empty());
}
