// Scene loading: held activation, objects kept across loads, the loaded notice.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"

using namespace zv;

namespace {
// Registers two scenes whose builders each create one named object, then loads them and looks up
// those names to tell which scene is live. A requested load takes effect while frames run, so the
// tests step the Runtime before looking for the new objects.
constexpr int kSceneA = 100, kSceneB = 101;
struct SceneFixture : ::testing::Test {
  // The body runs after rt is constructed, although rt is declared further down.
  SceneFixture() {
    SceneManager::AddToBuild(kSceneA, "A", [] { GameObject::Create("inA"); });
    SceneManager::AddToBuild(kSceneB, "B", [] { GameObject::Create("inB"); });
  }
  Runtime rt;
};
}  // namespace

TEST_F(SceneFixture, AsyncLoadWaitsAtNinetyPercentUntilAllowed) {
  auto op = SceneManager::LoadSceneAsync(kSceneA);
  op->allowSceneActivation = false;
  rt.RunFrames(5);
  EXPECT_FLOAT_EQ(op->progress, 0.9f);
  EXPECT_FALSE(op->isDone);
  EXPECT_EQ(GameObject::Find("inA"), nullptr);
  op->allowSceneActivation = true;
  rt.RunFrame(1 / 60.f);
  EXPECT_TRUE(op->isDone);
  EXPECT_EQ(SceneManager::GetActiveScene()->buildIndex(), kSceneA);
  EXPECT_NE(GameObject::Find("inA"), nullptr);
}

TEST_F(SceneFixture, LoadReplacesTheSceneButKeepsMarkedObjects) {
  SceneManager::LoadScene(kSceneA);
  rt.RunFrame(1 / 60.f);
  // A Ref turns false once its object is destroyed, so it can still be tested after the load, when
  // a raw pointer would dangle.
  Ref<GameObject> inA(GameObject::Find("inA"));
  Ref<GameObject> kept(GameObject::Create("kept"));
  DontDestroyOnLoad(kept.get());
  int notices = 0;
  std::string loadedName;
  // Added after scene A has loaded, so only the load of B is counted.
  SceneManager::AddSceneLoadedListener([&](Scene& s) {
    ++notices;
    loadedName = s.name();
  });
  SceneManager::LoadScene(kSceneB);
  rt.RunFrame(1 / 60.f);
  EXPECT_FALSE(inA);
  EXPECT_TRUE(kept);
  EXPECT_NE(GameObject::Find("kept"), nullptr);
  EXPECT_NE(GameObject::Find("inB"), nullptr);
  EXPECT_EQ(notices, 1);
  EXPECT_EQ(loadedName, "B");
}

TEST_F(SceneFixture, UnknownSceneIsRefusedAndDoneAtOnce) {
  auto op = SceneManager::LoadSceneAsync(9999);
  EXPECT_TRUE(op->isDone);
  rt.RunFrame(1 / 60.f);
  EXPECT_EQ(SceneManager::GetActiveScene()->buildIndex(), -1);
}
