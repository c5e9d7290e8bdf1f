// Animator: states per layer, the overlay layer, crossfades, the frozen figure
// and copies of a figure template.
#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/anim/AnimatorSystem.h"
#include "engine/anim/FigureClips.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"

using namespace zv;

namespace {
constexpr float kDt = 1 / 60.f;

// A person as content builds one: joints named by the figure convention.
Animator* BuildPerson(GameObject* root) {
  // The head and arms hang from the body and move with it, while the legs hang from the root. The
  // tool under the right arm is not one of the six joints the tests count.
  Transform* body = GameObject::Create("body", root->transform())->transform();
  body->SetLocalPosition({0, 0.9f, 0});
  GameObject::Create("head", body)->transform()->SetLocalPosition({0, 0.6f, 0});
  GameObject::Create("armL", body)->transform()->SetLocalPosition({-0.3f, 0.45f, 0});
  Transform* armR = GameObject::Create("armR", body)->transform();
  armR->SetLocalPosition({0.3f, 0.45f, 0});
  GameObject::Create("tool", armR);
  GameObject::Create("legL", root->transform())->transform()->SetLocalPosition({-0.15f, 0.9f, 0});
  GameObject::Create("legR", root->transform())->transform()->SetLocalPosition({0.15f, 0.9f, 0});
  auto* anim = root->AddComponent<Animator>();
  anim->SetController(FigureClips::PersonController());
  return anim;
}

// The joint must be bound, as the pointer is used unchecked.
Quaternion LocalRotation(Animator* a, FigureJoint j) { return a->joint(j)->localRotation(); }
// A quaternion and its negative are the same rotation, hence the absolute value. The dot product
// is the cosine of half the angle between the two, so the limit allows about 0.16 degrees.
bool Same(const Quaternion& a, const Quaternion& b) { return std::abs(glm::dot(a, b)) > 1.f - 1e-6f; }

// The runtime is declared before the figure because members are initialised in order, and building
// the figure creates game objects. SetUp runs one frame so that each test starts from a figure
// already awake.
struct AnimatorFixture : testing::Test {
  Runtime rt;
  Animator* anim = BuildPerson(GameObject::Create("Player"));
  void SetUp() override { rt.RunFrame(kDt); }
};
}  // namespace

TEST_F(AnimatorFixture, EachLayerHasItsOwnCurrentState) {
  EXPECT_EQ(anim->boundJointCount(), 6) << "body, head, arms and legs; the pet joints are absent";
  EXPECT_TRUE(anim->GetCurrentAnimatorStateInfo(0).IsName("Idle"));
  EXPECT_TRUE(anim->GetCurrentAnimatorStateInfo(1).IsName("Empty"));

  // No frame runs between these calls and the checks, so the new state has to be visible at once.
  anim->Play("Run", 0);
  anim->Play("Dig", 1);
  EXPECT_TRUE(anim->GetCurrentAnimatorStateInfo(0).IsName("Run")) << "a state is current as soon as it is played";
  EXPECT_TRUE(anim->GetCurrentAnimatorStateInfo(1).IsName("Dig"));
  anim->Play("Idle");  // no layer: the layer that holds it
  EXPECT_TRUE(anim->GetCurrentAnimatorStateInfo(0).IsName("Idle"));
  EXPECT_TRUE(anim->GetCurrentAnimatorStateInfo(1).IsName("Dig"));
  EXPECT_EQ(anim->GetCurrentAnimatorStateInfo(2).name, "") << "no such layer";
}

TEST_F(AnimatorFixture, DigPlaysOnceOnTheOverlayAndReturnsToEmpty) {
  anim->Play("Dig", 1);
  rt.RunFrames(20, kDt);  // 0.33 s of 0.45 s
  const AnimatorStateInfo mid = anim->GetCurrentAnimatorStateInfo(1);
  EXPECT_TRUE(mid.IsName("Dig"));
  // 20 frames are 0.333 s, or 0.741 of the clip. One frame is 0.037 of it, so the tolerance of
  // 0.02 catches a clip that is a single frame early or late.
  EXPECT_NEAR(mid.normalizedTime, 0.33f / 0.45f, 0.02f);
  anim->Play("Dig", 1);
  EXPECT_NEAR(anim->GetCurrentAnimatorStateInfo(1).normalizedTime, mid.normalizedTime, 1e-6f)
      << "playing the current state again keeps it going";
  // This makes 28 frames, 0.467 s, just past the clip's 0.45 s. Had the second Play restarted the
  // stroke, only 0.133 s would have passed and Dig would still be current.
  rt.RunFrames(8, kDt);
  EXPECT_TRUE(anim->GetCurrentAnimatorStateInfo(1).IsName("Empty"));

  anim->Play("Idle", 0, 0.5f);
  EXPECT_NEAR(anim->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f, 1e-6f) << "an explicit time restarts";
}

TEST_F(AnimatorFixture, TheOverlayMovesTheArmsWhileTheLegsKeepRunning) {
  // The runner is the control: it plays the same Run from the same frame but never digs, so a
  // difference between the two comes from the overlay. It began idling one frame later than the
  // first figure, so nothing is compared until both have run for 42 frames.
  Animator* runner = BuildPerson(GameObject::Create("Runner"));
  rt.RunFrame(kDt);
  anim->Play("Run", 0);
  runner->Play("Run", 0);
  rt.RunFrames(30, kDt);
  anim->Play("Dig", 1);
  rt.RunFrames(12, kDt);  // well past the overlay's crossfade, mid-stroke
  EXPECT_TRUE(Same(LocalRotation(anim, FigureJoint::LegL), LocalRotation(runner, FigureJoint::LegL)));
  EXPECT_FALSE(Same(LocalRotation(anim, FigureJoint::ArmR), LocalRotation(runner, FigureJoint::ArmR)));
  // 42 frames, 0.7 s, since Dig began: the stroke takes 0.45 s, which leaves 0.25 s for the fade.
  rt.RunFrames(30, kDt);  // the stroke ended and faded out
  EXPECT_TRUE(Same(LocalRotation(anim, FigureJoint::ArmR), LocalRotation(runner, FigureJoint::ArmR)));
}

TEST_F(AnimatorFixture, ADisabledAnimatorFreezesTheFigure) {
  anim->Play("Climb", 0);
  rt.RunFrames(10, kDt);
  const Quaternion arm = LocalRotation(anim, FigureJoint::ArmL);
  const float time = anim->GetCurrentAnimatorStateInfo(0).normalizedTime;
  // The count is compared with its own earlier value, so the test does not depend on how many
  // animators exist.
  const size_t animated = AnimatorSystem::Current().animatorCount();
  anim->SetEnabled(false);
  EXPECT_EQ(AnimatorSystem::Current().animatorCount(), animated - 1) << "a frozen figure costs no frame time";
  rt.RunFrames(20, kDt);
  EXPECT_TRUE(Same(LocalRotation(anim, FigureJoint::ArmL), arm));
  // Exact equality is meant here: a frozen state's time is left untouched, not merely advanced a
  // little.
  EXPECT_EQ(anim->GetCurrentAnimatorStateInfo(0).normalizedTime, time);
  EXPECT_TRUE(anim->GetCurrentAnimatorStateInfo(0).IsName("Climb"));
  anim->SetEnabled(true);
  rt.RunFrames(5, kDt);
  EXPECT_FALSE(Same(LocalRotation(anim, FigureJoint::ArmL), arm)) << "the climb goes on";
}

TEST_F(AnimatorFixture, TheFigureStandsStillWhenTheGameClockStops) {
  anim->Play("Run", 0);
  rt.RunFrames(5, kDt);
  const float time = anim->GetCurrentAnimatorStateInfo(0).normalizedTime;
  // Frames still run and the animator stays enabled; only game time stands still, unlike in the
  // test above.
  rt.clock().timeScale = 0.f;
  rt.RunFrames(10, kDt);
  EXPECT_EQ(anim->GetCurrentAnimatorStateInfo(0).normalizedTime, time);
}

TEST_F(AnimatorFixture, UnknownStatesChangeNothing) {
  // The capture must exist before the Play calls. The two warnings expected are for Fly, which no
  // layer holds, and for Dig on the wrong layer; the valid Run adds none.
  LogCapture log;
  anim->Play("Run", 0);
  anim->Play("Fly");
  anim->Play("Dig", 0);  // Dig lives on layer 1 only
  EXPECT_TRUE(anim->GetCurrentAnimatorStateInfo(0).IsName("Run"));
  EXPECT_EQ(log.Count(LogLevel::Warning), 2u);
}

TEST(AnimatorCopies, AFigureCopiedFromATemplatePosesItsOwnJoints) {
  Runtime rt;
  GameObject* tmpl = GameObject::CreateTemplate("Worker");
  Animator* original = BuildPerson(tmpl);
  // The controller was set on the template only, so the copy has to bring it along to play Run
  // below.
  GameObject* copy = Instantiate(tmpl);
  auto* anim = copy->GetComponent<Animator>();
  ASSERT_NE(anim, nullptr);
  rt.RunFrame(kDt);
  anim->Play("Run", 0);
  rt.RunFrames(10, kDt);
  EXPECT_EQ(anim->boundJointCount(), 6);
  // Catches a copy that still points at the template's joints; the count alone would be 6 either
  // way.
  EXPECT_TRUE(anim->joint(FigureJoint::LegL)->IsChildOf(copy->transform()));
  // BuildPerson sets positions but no rotations, so an unposed leg has the identity rotation,
  // written with w first.
  const Quaternion rest = tmpl->transform()->Find("legL")->localRotation();
  EXPECT_TRUE(Same(rest, Quaternion(1, 0, 0, 0))) << "the template is untouched";
  EXPECT_FALSE(Same(LocalRotation(anim, FigureJoint::LegL), rest));
  EXPECT_EQ(original->boundJointCount(), 0) << "templates never wake up";
}

TEST(PetAnimator, PetsIdleAndRunOnOneLayer) {
  Runtime rt;
  GameObject* pet = GameObject::Create("Pet");
  GameObject::Create("body", pet->transform());
  GameObject::Create("tail", pet->transform());
  auto* anim = pet->AddComponent<Animator>();
  anim->SetController(FigureClips::PetController());
  rt.RunFrame(kDt);
  EXPECT_EQ(anim->layerCount(), 1);
  EXPECT_TRUE(anim->GetCurrentAnimatorStateInfo(0).IsName("Idle_A"));
  // Taken by value, so it keeps the earlier pose while the joint moves on for 12 frames, or 0.2 s.
  const Quaternion tail = anim->joint(FigureJoint::Tail)->localRotation();
  rt.RunFrames(12, kDt);
  EXPECT_FALSE(Same(anim->joint(FigureJoint::Tail)->localRotation(), tail)) << "the tail wags";
  anim->Play("Run");
  EXPECT_TRUE(anim->GetCurrentAnimatorStateInfo(0).IsName("Run"));
}
