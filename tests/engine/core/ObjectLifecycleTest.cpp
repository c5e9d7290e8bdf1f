// Lifecycle order, per-frame hook visiting, deferred destruction and Ref nulling.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"

using namespace zv;

namespace {
// Null outside a running test, so hooks that fire while the fixture's runtime is being torn down
// write nothing.
std::vector<std::string>* g_log = nullptr;
void Note(const std::string& s) {
  if (g_log) g_log->push_back(s);
}

// Each hook reads id at the moment it runs. Awake and OnEnable fire inside AddComponent, before a
// caller can set the id, so they are logged as "r" even for a recorder renamed right afterwards.
struct Recorder : Component {
  std::string id = "r";
  void Awake() override { Note(id + ".Awake"); }
  void OnEnable() override { Note(id + ".OnEnable"); }
  void Start() override { Note(id + ".Start"); }
  void Update() override { Note(id + ".Update"); }
  void LateUpdate() override { Note(id + ".LateUpdate"); }
  void OnDisable() override { Note(id + ".OnDisable"); }
  void OnDestroy() override { Note(id + ".OnDestroy"); }
};

struct Quiet : Component {};  // no per-frame hook: never visited

struct Spawner : Component {
  int frames = 0;
  void Update() override {
    // Spawns on the first Update only, so later frames show the new component's hooks without
    // further recorders adding theirs.
    if (++frames == 1) {
      auto* r = GameObject::Create("late")->AddComponent<Recorder>();
      r->id = "late";
    }
  }
};

class LifecycleTest : public ::testing::Test {
 protected:
  void SetUp() override { g_log = &log; }
  void TearDown() override { g_log = nullptr; }
  // Declared before the runtime so that it is destroyed after it.
  std::vector<std::string> log;
  Runtime rt;
};
}  // namespace

TEST_F(LifecycleTest, HooksRunInFrameOrder) {
  auto* r = GameObject::Create("a")->AddComponent<Recorder>();
  EXPECT_EQ(log, (std::vector<std::string>{"r.Awake", "r.OnEnable"}));
  rt.RunFrame(1 / 60.f);
  rt.RunFrame(1 / 60.f);
  // Destroying only marks the object. It still gets its Update and LateUpdate in the third frame,
  // and OnDisable and OnDestroy follow at the end of that frame.
  Destroy(r->gameObject());
  rt.RunFrame(1 / 60.f);
  EXPECT_EQ(log, (std::vector<std::string>{"r.Awake", "r.OnEnable", "r.Start", "r.Update", "r.LateUpdate", "r.Update",
                                           "r.LateUpdate", "r.Update", "r.LateUpdate", "r.OnDisable", "r.OnDestroy"}));
}

TEST_F(LifecycleTest, ComponentCreatedDuringUpdateStartsNextFrame) {
  GameObject::Create("s")->AddComponent<Spawner>();
  rt.RunFrame(1 / 60.f);
  // Awake and OnEnable ran inside AddComponent (before the id was set); no Start yet.
  EXPECT_EQ(log, (std::vector<std::string>{"r.Awake", "r.OnEnable"}));
  rt.RunFrame(1 / 60.f);
  EXPECT_EQ(log, (std::vector<std::string>{"r.Awake", "r.OnEnable", "late.Start", "late.Update", "late.LateUpdate"}));
}

TEST_F(LifecycleTest, OnlyComponentsWithPerFrameHooksAreVisited) {
  for (int i = 0; i < 100; ++i) GameObject::Create("q")->AddComponent<Quiet>();
  GameObject::Create("r")->AddComponent<Recorder>();
  // Known without running a frame: the hundred components with no hooks are not registered for
  // updates, so they add no cost per frame.
  EXPECT_EQ(rt.updateHookCount(), 1u);
}

TEST_F(LifecycleTest, InactiveObjectWakesOnActivation) {
  GameObject* parent = GameObject::Create("p");
  // Switched off before the child exists, so the child is active in itself but not in the
  // hierarchy. That holds back even Awake, which would otherwise run inside AddComponent.
  parent->SetActive(false);
  GameObject* child = GameObject::Create("c", parent->transform());
  child->AddComponent<Recorder>();
  rt.RunFrame(1 / 60.f);
  EXPECT_TRUE(log.empty());
  EXPECT_FALSE(child->activeInHierarchy());
  EXPECT_TRUE(child->activeSelf());
  // Waking is immediate: Awake and OnEnable run inside this call, without waiting for a frame.
  parent->SetActive(true);
  EXPECT_EQ(log, (std::vector<std::string>{"r.Awake", "r.OnEnable"}));
  parent->SetActive(false);
  EXPECT_EQ(log.back(), "r.OnDisable");
}

TEST_F(LifecycleTest, DisabledComponentGetsAwakeButNoStartOrUpdate) {
  GameObject* go = GameObject::Create("a");
  auto* r = go->AddComponent<Recorder>();
  // Disabled before its first frame, so Start is still owed. It is held back rather than dropped,
  // and runs in the first frame after the component is enabled again.
  r->SetEnabled(false);
  rt.RunFrames(2);
  EXPECT_EQ(log, (std::vector<std::string>{"r.Awake", "r.OnEnable", "r.OnDisable"}));
  r->SetEnabled(true);
  rt.RunFrame(1 / 60.f);
  EXPECT_EQ(log[3], "r.OnEnable");
  EXPECT_EQ(log[4], "r.Start");
}

TEST_F(LifecycleTest, DestroyTakesEffectAtEndOfFrameAndRefsReadNull) {
  GameObject* go = GameObject::Create("doomed");
  GameObject* child = GameObject::Create("child", go->transform());
  // The refs cover the object, its child and a component on that child. Destroying the parent
  // takes all three, and each ref turns null without anyone clearing it.
  Ref<GameObject> ref(go);
  Ref<GameObject> childRef(child);
  Ref<Recorder> compRef(child->AddComponent<Recorder>());
  Destroy(go);
  EXPECT_TRUE(ref);  // still there for the rest of the frame
  EXPECT_EQ(GameObject::Find("doomed"), go);
  rt.RunFrame(1 / 60.f);
  EXPECT_FALSE(ref);
  EXPECT_FALSE(childRef);
  EXPECT_FALSE(compRef);
  EXPECT_EQ(ref.get(), nullptr);
  EXPECT_EQ(GameObject::Find("doomed"), nullptr);
}

TEST_F(LifecycleTest, DestroyWithDelayCountsGameTime) {
  Ref<GameObject> ref(GameObject::Create("timed"));
  Destroy(ref.get(), 0.5f);
  // The half second is up between frame 29 and frame 31. Checking on either side, and not at frame
  // 30 itself, keeps rounding from deciding the result.
  rt.RunFrames(29);
  EXPECT_TRUE(ref);
  rt.RunFrames(2);
  EXPECT_FALSE(ref);
}

TEST_F(LifecycleTest, DestroyingAComponentKeepsItsObject) {
  GameObject* go = GameObject::Create("a");
  auto* r = go->AddComponent<Recorder>();
  Destroy(r);
  rt.RunFrame(1 / 60.f);
  // Only the component goes; the object stays valid and can still be queried. Its update
  // registration goes too, so the hook count returns to 0.
  EXPECT_EQ(go->GetComponent<Recorder>(), nullptr);
  EXPECT_EQ(log.back(), "r.OnDestroy");
  EXPECT_EQ(rt.updateHookCount(), 0u);
}

// --- Instantiate ------------------------------------------------------------------

namespace {
struct Holder : Component {
  int value = 0;
  Ref<GameObject> target;   // inside the copied tree: remapped
  Ref<GameObject> outside;  // outside the tree: kept
  Ref<Holder> sibling;
};
}  // namespace

TEST_F(LifecycleTest, InstantiateCopiesTreeAndRemapsInnerRefs) {
  GameObject* outside = GameObject::Create("outside");
  GameObject* tpl = GameObject::CreateTemplate("Mine");
  GameObject* gem = GameObject::Create("Gem", tpl->transform());
  gem->transform()->SetLocalPosition({0, 1, 0});
  auto* h = tpl->AddComponent<Holder>();
  h->value = 7;
  h->target = gem;
  h->outside = outside;
  auto* gh = gem->AddComponent<Holder>();
  // Points at a component on another object in the tree, so copying has to remap refs to
  // components as well as refs to objects.
  h->sibling = gh;
  tpl->AddComponent<Recorder>();
  EXPECT_TRUE(log.empty()) << "templates never wake up";
  EXPECT_EQ(GameObject::Find("Mine"), nullptr) << "templates are outside every scene";

  GameObject* copy = Instantiate(tpl);
  ASSERT_NE(copy, nullptr);
  // Just one pair of hooks, from the copy's recorder. The template's own recorder stays asleep
  // even after being instantiated.
  EXPECT_EQ(log, (std::vector<std::string>{"r.Awake", "r.OnEnable"}));
  auto* ch = copy->GetComponent<Holder>();
  ASSERT_NE(ch, nullptr);
  EXPECT_NE(ch, h);
  EXPECT_EQ(ch->value, 7);
  Transform* copiedGem = copy->transform()->Find("Gem");
  ASSERT_NE(copiedGem, nullptr);
  EXPECT_EQ(ch->target.get(), copiedGem->gameObject());
  EXPECT_EQ(ch->outside.get(), outside);
  EXPECT_EQ(ch->sibling.get(), copiedGem->gameObject()->GetComponent<Holder>());
  // The copied root sits at the origin, so the gem's world position equals the local one set on
  // the template.
  EXPECT_EQ(copiedGem->position(), Vector3(0, 1, 0));
  EXPECT_EQ(h->target.get(), gem) << "the template keeps its own refs";
}

TEST_F(LifecycleTest, InstantiateUnderParentAtPosition) {
  GameObject* tpl = GameObject::CreateTemplate("Item");
  GameObject* parent = GameObject::Create("parent");
  parent->transform()->SetPosition({10, 0, 0});
  // The position given is in world space, not relative to the parent. With the parent at x = 10,
  // the local x becomes 1 - 10 = -9.
  GameObject* copy = Instantiate(tpl, Vector3(1, 2, 3), kIdentityRotation, parent->transform());
  EXPECT_EQ(copy->transform()->parent(), parent->transform());
  EXPECT_EQ(copy->transform()->position(), Vector3(1, 2, 3));
  EXPECT_EQ(copy->transform()->localPosition(), Vector3(-9, 2, 3));
}

// --- lookup -------------------------------------------------------------------------

TEST_F(LifecycleTest, FindByNamePathTagAndType) {
  GameObject* pets = GameObject::Create("PetSystem");
  GameObject* canvas = GameObject::Create("Canvas", pets->transform());
  GameObject* shop = GameObject::Create("PetShop", canvas->transform());
  shop->SetTag("Shop");
  shop->AddComponent<Holder>();
  EXPECT_EQ(GameObject::Find("PetSystem/Canvas/PetShop"), shop);
  // A bare name matches at any depth, while a path has to match at each step, so the one with
  // "Nope" finds nothing.
  EXPECT_EQ(GameObject::Find("PetShop"), shop);
  EXPECT_EQ(GameObject::Find("PetSystem/Nope"), nullptr);
  EXPECT_EQ(GameObject::FindWithTag("Shop"), shop);
  EXPECT_EQ(GameObject::FindObjectOfType<Holder>(), shop->GetComponent<Holder>());
  EXPECT_EQ(pets->GetComponentInChildren<Holder>(), shop->GetComponent<Holder>());
  // The shop itself stays switched on, but an inactive ancestor is enough to hide it from these
  // lookups.
  canvas->SetActive(false);  // lookups see active objects only
  EXPECT_EQ(GameObject::Find("PetSystem/Canvas/PetShop"), nullptr);
  EXPECT_EQ(GameObject::FindWithTag("Shop"), nullptr);
  EXPECT_EQ(GameObject::FindObjectOfType<Holder>(), nullptr);
  // Passing true includes inactive objects, so the component under the switched-off canvas is
  // found again.
  EXPECT_EQ(pets->GetComponentInChildren<Holder>(true), shop->GetComponent<Holder>());
  EXPECT_EQ(pets->transform()->Find("Canvas/PetShop"), shop->transform()) << "Transform::Find sees inactive ones";
}
