// Single tweens: timing on the fixed-step clock, transform and value kinds,
// loops, control, clocks, and what happens when their targets go away.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"

namespace zv {
namespace {

TEST(Tween, AMoveStepsFromTheNextFrameAndEndsInTheFrameItsTimeIsUp) {
  Runtime rt;
  Transform* t = GameObject::Create("Crate")->transform();
  Tween move = DOMove(t, {6, 0, 0}, 0.5f).SetEase(Ease::Linear);
  // 15 frames are 0.25 s, half of the move, so x is 3. The move has to take its first step in the
  // very next frame for this to hold.
  rt.RunFrames(15);
  EXPECT_NEAR(t->position().x, 3.f, 1e-4f);
  rt.RunFrames(14);  // frame 29
  EXPECT_TRUE(move.IsPlaying());
  EXPECT_LT(t->position().x, 6.f);
  rt.RunFrame(1.f / 60.f);  // frame 30: 0.5 s
  // Compared exactly, not nearly: the last step has to land on the end value without rounding left
  // over.
  EXPECT_EQ(t->position(), Vector3(6, 0, 0));
  EXPECT_FALSE(move.IsActive());
  EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST(Tween, OneAxisMovesLeaveTheOtherAxesToOtherMovement) {
  Runtime rt;
  Transform* hand = GameObject::Create("Hand")->transform();
  DOLocalMoveY(hand, 70.f, 1.f);
  for (int i = 1; i <= 60; ++i) {
    // Something else moves x before each step of the tween. A tween that wrote the whole position
    // from its own start would undo this, and x would not reach 60.
    hand->SetLocalPosition(hand->localPosition() + Vector3(1, 0, 0));
    rt.RunFrame(1.f / 60.f);
  }
  EXPECT_EQ(hand->localPosition(), Vector3(60, 70, 0));
}

TEST(Tween, BlendableMovesAddToEachOtherAndToOtherMovement) {
  Runtime rt;
  Transform* egg = GameObject::Create("Egg")->transform();
  egg->SetPosition({1, 1, 1});
  // Blendable moves add only their change since the last step, so they and the Translate below sum
  // up: x is 1 + 2, y is 1 + 0.35 and z is 1 + 40 * 0.5 = 21.
  DOBlendableMoveBy(egg, {0, 0.35f, 0}, 0.5f).SetEase(Ease::InOutBounce);
  DOBlendableMoveBy(egg, {2, 0, 0}, 0.25f);
  for (int i = 0; i < 40; ++i) {
    egg->Translate({0, 0, 0.5f}, Space::World);
    rt.RunFrame(1.f / 60.f);
  }
  const Vector3 p = egg->position();
  EXPECT_NEAR(p.x, 3.f, 1e-5f);
  EXPECT_NEAR(p.y, 1.35f, 1e-5f);
  EXPECT_NEAR(p.z, 21.f, 1e-4f);
}

TEST(Tween, ScaleAndLocalRotationReachTheirEnds) {
  Runtime rt;
  Transform* t = GameObject::Create("Building")->transform();
  t->SetLocalScale(vec3::zero);
  DOScale(t, 1.f, 0.3f).SetEase(Ease::OutBack);
  // The scale is finished after 0.3 s and has to stay at exactly one, although OutBack overshoots
  // on the way.
  DOLocalRotate(t, {270, 0, 0}, 0.8f, RotateMode::Beyond360);
  rt.RunSeconds(0.8f);
  EXPECT_EQ(t->localScale(), vec3::one);
  const Vector3 e = t->localEulerAngles();
  // With x at 270 degrees more than one set of Euler angles gives the same rotation, so
  // quaternions are compared and the angles are printed only on failure.
  EXPECT_NEAR(std::abs(glm::dot(t->localRotation(), QuatFromEuler({270, 0, 0}))), 1.f, 1e-6f)
      << e.x << " " << e.y << " " << e.z;
}

TEST(Tween, RotationTakesTheShortWayUnlessAskedToGoBeyond360) {
  Runtime rt;
  Transform* shortWay = GameObject::Create("A")->transform();
  Transform* longWay = GameObject::Create("B")->transform();
  shortWay->SetLocalEulerAngles({0, 0, 350});
  // From 350 to 10 the short way is 20 degrees up through 360, so half way is 0. The long way down
  // would pass 180.
  DOLocalRotate(shortWay, {0, 0, 10}, 1.f).SetEase(Ease::Linear);
  // Here the full 270 degrees are turned, with 135 half way. The short way would be 90 degrees
  // backwards and would read 315.
  DOLocalRotate(longWay, {0, 0, 270}, 1.f, RotateMode::Beyond360).SetEase(Ease::Linear);
  rt.RunFrames(30);
  const float shortZ = shortWay->localEulerAngles().z;  // passes 0, not 180
  // Rounding can leave the angle just under 360 instead of at 0, so both sides are accepted.
  EXPECT_TRUE(shortZ < 0.01f || shortZ > 359.99f) << shortZ;
  EXPECT_NEAR(longWay->localEulerAngles().z, 135.f, 1e-3f);
}

TEST(Tween, IntValuesStepInWholeNumbersAndLandOnTheirEnd) {
  Runtime rt;
  int paid = 0;
  std::vector<int> seen;
  // OnUpdate runs after the setter in the same frame, so each entry is the value just written:
  // seen[14] belongs to frame 15, half way to 7.
  Tweens::To([&] { return paid; }, [&](int v) { paid = v; }, 7, 0.5f).SetEase(Ease::Linear).OnUpdate([&] {
    seen.push_back(paid);
  });
  rt.RunSeconds(0.5f);
  ASSERT_EQ(seen.size(), 30u);
  EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end()));
  EXPECT_EQ(seen[14], 4);  // 3.5 rounds up
  EXPECT_EQ(seen.back(), 7);
}

// Loop counts and direction: a linear 0 -> 1 value over 0.5 s.
TEST(Tween, LoopsRestartOrGoBackAndForth) {
  struct Case {
    int loops;
    LoopType type;
    float at;  // seconds
    float expected;
  };
  // At 0.6 s a Yoyo is 0.1 s into its backward second loop, 1 - 0.2 = 0.8, while a Restart is at
  // 0.2. Three Yoyo loops end at 1 and two end back at 0.
  const Case cases[] = {
      {3, LoopType::Yoyo, 0.25f, 0.5f}, {3, LoopType::Yoyo, 0.6f, 0.8f},   {3, LoopType::Yoyo, 1.1f, 0.2f},
      {3, LoopType::Yoyo, 2.f, 1.f},    {2, LoopType::Yoyo, 2.f, 0.f},     {2, LoopType::Restart, 0.6f, 0.2f},
      {2, LoopType::Restart, 2.f, 1.f}, {-1, LoopType::Yoyo, 10.1f, 0.2f}, {-1, LoopType::Restart, 10.1f, 0.2f},
  };
  for (const Case& c : cases) {
    Runtime rt;
    float value = -1.f;
    int completions = 0;
    Tween loop = Tweens::Float(0.f, 1.f, 0.5f, [&](float v) { value = v; })
                     .SetEase(Ease::Linear)
                     .SetLoops(c.loops, c.type)
                     .OnComplete([&] { ++completions; });
    // Steps of 0.05 s are a tenth of a loop.
    rt.RunSeconds(c.at, 0.05f);
    EXPECT_NEAR(value, c.expected, 1e-4f) << c.loops << " loops, " << static_cast<int>(c.type) << ", at " << c.at;
    // A finite tween completes once, after all its loops: three loops need 1.5 s, so the case at
    // 1.1 s expects none. Endless loops do not complete.
    EXPECT_EQ(completions, c.loops > 0 && c.at >= 0.5f * c.loops ? 1 : 0);
    if (c.loops < 0) {
      // 10.1 s / 0.5 s is 20.2, so 20 loops have ended. The 21st runs forwards in a Yoyo too,
      // which is why both endless cases expect 0.2.
      EXPECT_EQ(loop.CompletedLoops(), 20);
    }
  }
}

TEST(Tween, ADelayWaitsAndStartValuesAreReadWhenItEnds) {
  Runtime rt;
  Transform* t = GameObject::Create("Bridge")->transform();
  Tween move = DOMoveX(t, 5.f, 0.5f).SetEase(Ease::Linear).SetDelay(0.5f);
  rt.RunFrames(15);
  t->SetPosition({1, 0, 0});  // moved by something else during the delay
  rt.RunFrames(15);
  EXPECT_NEAR(t->position().x, 1.f, 1e-5f);  // the delay just ended: the move starts from 1
  rt.RunFrames(15);
  // Half of the move has run after the delay, so x is half way from 1 to 5. A start read at
  // creation would give 2.5.
  EXPECT_NEAR(t->position().x, 3.f, 1e-4f);
  // The delay counts in both figures: 45 frames are 0.75 s elapsed, and 0.5 s of delay plus 0.5 s
  // of move make 1 s.
  EXPECT_NEAR(move.Elapsed(), 0.75f, 1e-5f);
  EXPECT_NEAR(move.Duration(true), 1.f, 1e-6f);
}

TEST(Tween, PauseHoldsPlayGoesOnAndRestartStartsAgainFromThatFrame) {
  Runtime rt;
  float fill = 0.f;
  int ends = 0;
  // Without SetAutoKill(false) the tween would be gone after its first completion, and the Restart
  // below would have nothing to act on.
  Tween expiry = Tweens::Float(0.f, 1.f, 1.f, [&](float v) { fill = v; })
                     .SetEase(Ease::Linear)
                     .SetAutoKill(false)
                     .OnComplete([&] { ++ends; })
                     .Pause();
  rt.RunFrames(10);
  EXPECT_EQ(fill, 0.f);
  expiry.Play();
  rt.RunFrames(30);
  expiry.Pause();
  rt.RunFrames(30);
  // Only the 30 played frames count, so the value is 0.5; the 10 frames before Play and the 30
  // after Pause leave it alone.
  EXPECT_NEAR(fill, 0.5f, 1e-5f);
  expiry.Play();
  rt.RunFrames(30);
  EXPECT_EQ(fill, 1.f);
  EXPECT_EQ(ends, 1);
  EXPECT_TRUE(expiry.IsComplete());  // kept for restarting
  EXPECT_FALSE(expiry.IsPlaying());

  expiry.Restart();
  // Restart writes the start value at once, without waiting for a frame.
  EXPECT_EQ(fill, 0.f);
  EXPECT_TRUE(expiry.IsPlaying());
  // A restarted tween needs its full 60 frames again, so after 59 it is still short of the end.
  rt.RunFrames(59);
  EXPECT_LT(fill, 1.f);
  rt.RunFrame(1.f / 60.f);
  EXPECT_EQ(fill, 1.f);
  EXPECT_EQ(ends, 2);
}

TEST(Tween, CompleteJumpsToTheEndWithItsCallback) {
  Runtime rt;
  Transform* t = GameObject::Create("Platform")->transform();
  int ends = 0;
  Tween shrink = DOScale(t, 0.f, 0.5f).OnComplete([&] { ++ends; });
  rt.RunFrames(3);
  // No frame runs between this call and the checks, so the end value, the callback and the removal
  // all have to happen inside Complete.
  shrink.Complete();
  EXPECT_EQ(t->localScale(), vec3::zero);
  EXPECT_EQ(ends, 1);
  EXPECT_FALSE(shrink.IsActive());
}

TEST(Tween, GameTimeHaltsAtTimeScaleZeroWhileRealTimeGoesOn) {
  Runtime rt;
  float game = 0.f, real = 0.f;
  bool gameCall = false, realCall = false;
  Tweens::Float(0.f, 1.f, 0.5f, [&](float v) { game = v; }).SetEase(Ease::Linear);
  // Both values run for 0.5 s and are half done when the time scale drops to zero. The one on real
  // time finishes during the halt, while the other keeps its 0.5 and needs 15 more frames
  // afterwards.
  Tweens::Float(0.f, 1.f, 0.5f, [&](float v) { real = v; }).SetEase(Ease::Linear).SetRealTime();
  Tweens::DelayedCall(0.5f, [&] { gameCall = true; });
  Tweens::DelayedCall(0.5f, [&] { realCall = true; }).SetRealTime();
  rt.RunFrames(15);
  Time::SetTimeScale(0.f);  // an advertisement is on screen
  rt.RunFrames(60);
  EXPECT_NEAR(game, 0.5f, 1e-5f);
  EXPECT_FALSE(gameCall);
  EXPECT_EQ(real, 1.f);
  EXPECT_TRUE(realCall);
  Time::SetTimeScale(1.f);
  rt.RunFrames(15);
  EXPECT_EQ(game, 1.f);
  EXPECT_TRUE(gameCall);
}

TEST(Tween, ADestroyedTargetStopsItsTweensSilently) {
  Runtime rt;
  GameObject* mine = GameObject::Create("Mine");
  int updates = 0, ends = 0;
  Tween fly = DOMove(mine->transform(), {0, 10, 0}, 1.f).OnUpdate([&] { ++updates; }).OnComplete([&] { ++ends; });
  rt.RunFrames(10);
  Destroy(mine);
  rt.RunFrame(1.f / 60.f);  // still there during this frame; freed at its end
  // Taken after that frame, since the tween can still step while the object exists. The 60 frames
  // that follow would carry the move past its 1 s end, so a tween left running would also raise
  // `ends`.
  const int updatesBefore = updates;
  rt.RunFrames(60);
  EXPECT_EQ(updates, updatesBefore);
  EXPECT_EQ(ends, 0);
  EXPECT_FALSE(fly.IsActive());
  EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST(Tween, ColourTweensStopWhenTheirWidgetOrMaterialIsGone) {
  Runtime rt;
  // A widget stands in as a scene object; a material as a shared resource.
  GameObject* label = GameObject::Create("CoinText");
  Color labelColor{1, 1, 1, 0};
  auto material = std::make_shared<Color>(Color{1, 1, 1, 0});
  Color* raw = material.get();
  int labelWrites = 0, materialWrites = 0;
  auto writeLabel = [&](Color c) {
    labelColor = c;
    ++labelWrites;
  };
  // Captures the raw pointer on purpose: a shared_ptr in the lambda would keep the material alive,
  // and the reset below would free nothing.
  auto writeMaterial = [raw, &materialWrites](Color c) {
    *raw = c;
    ++materialWrites;
  };
  Tweens::ToColor(
      label, [&] { return labelColor; }, writeLabel, {1, 1, 1, 1}, 1.f);
  Tweens::ToColor(
      material, [raw] { return *raw; }, writeMaterial, {1, 1, 1, 1}, 1.f)
      .SetEase(Ease::Linear);
  rt.RunFrames(30);
  EXPECT_NEAR(raw->a, 0.5f, 1e-5f);
  EXPECT_EQ(raw->r, 1.f);
  Destroy(label);
  material.reset();  // freed: the tween must not write through `raw` again
  rt.RunFrames(2);
  // Destroy leaves the label in place until the end of the next frame, which allows a 31st write.
  // The material is freed at once by reset, so its tween stops at 30.
  EXPECT_EQ(labelWrites, 31);
  EXPECT_EQ(materialWrites, 30);
  EXPECT_EQ(Tweens::ActiveCount(), 0);
}

// A component with one field to write to, so that a tween's setter depends on the component being
// alive.
class Coins : public Component {
 public:
  float shown = 0.f;
};

TEST(Tween, ALinkedComponentStopsTheTweenWhoseCallbacksUseIt) {
  Runtime rt;
  GameObject* hud = GameObject::Create("Hud");
  Coins* coins = hud->AddComponent<Coins>();
  // A plain value tween has no target to watch, and its setter holds a bare pointer, so the link
  // is what ties it to the component's life.
  Tween count = Tweens::Float(0.f, 100.f, 2.f, [coins](float v) { coins->shown = v; }).SetLink(coins);
  rt.RunFrames(10);
  // Just the component goes; its game object stays, so the link has to follow the component
  // itself.
  Destroy(coins);
  rt.RunFrames(10);  // the setter would write into a freed component
  EXPECT_FALSE(count.IsActive());
}

TEST(Tween, KillingInsideItsOwnCallbacksIsSafe) {
  Runtime rt;
  Transform* t = GameObject::Create("Pet")->transform();
  int updates = 0, ends = 0;
  // Made empty ahead of the assignment so the callback can capture it by reference and find the
  // running tween in it.
  Tween self;
  self = DOMoveX(t, 10.f, 1.f).OnUpdate([&] {
    if (++updates == 3) self.Kill();
  });
  // This ends in frame 6. The tween made in its callback needs 0.1 s more, so 30 frames are enough
  // for both.
  Tween other = DOMoveY(t, 5.f, 0.1f).OnComplete([&] {
    ++ends;
    other.Kill();           // already completing: nothing more happens
    DOMoveZ(t, 1.f, 0.1f);  // a new tween made from a callback
    Tweens::Kill(nullptr);  // a no-op
  });
  rt.RunFrames(30);
  EXPECT_EQ(updates, 3);
  EXPECT_EQ(ends, 1);
  EXPECT_FALSE(self.IsActive());
  EXPECT_EQ(t->position().z, 1.f);
}

TEST(Tween, AFinishedOrKilledTweenLetsGoOfItsCallbacks) {
  Runtime rt;
  auto token = std::make_shared<int>(0);
  Tween done = Tweens::DelayedCall(0.1f, [token] { ++*token; });
  Tween killed = Tweens::Float(0.f, 1.f, 5.f, [token](float) {}).OnComplete([token] {});
  // Four owners: the local variable, the delayed call, the setter and the completion callback.
  EXPECT_EQ(token.use_count(), 4);
  rt.RunFrames(10);
  killed.Kill();
  // Gives the killed tween one more frame to drop its callbacks before the count is checked.
  rt.RunFrame(1.f / 60.f);
  EXPECT_EQ(*token, 1);
  // Just the local variable still owns the token, so both tweens have released their captures even
  // though their handles are still in scope.
  EXPECT_EQ(token.use_count(), 1);
  EXPECT_FALSE(done.IsActive());
}

TEST(Tween, KillByTargetOrIdStopsOnlyThoseTweens) {
  Runtime rt;
  Transform* pet = GameObject::Create("Cat")->transform();
  GameObject* dog = GameObject::Create("Dog");
  Transform* other = dog->transform();
  int ends = 0;
  DOScale(pet, 0.f, 0.5f).SetId("Catfollow");
  DOMoveX(pet, 3.f, 0.5f).OnComplete([&] { ++ends; });
  Tween dogs = DOScale(other, 0.f, 0.5f).SetId("Dogfollow");
  rt.RunFrames(5);
  // Stops the scale by its id without completing it, which leaves the move as the pet's only tween
  // and makes the next call return 1.
  EXPECT_EQ(Tweens::KillById("Catfollow"), 1);
  EXPECT_EQ(Tweens::Kill(pet, true), 1);  // completes the move first
  EXPECT_EQ(ends, 1);
  EXPECT_EQ(pet->position().x, 3.f);
  EXPECT_TRUE(dogs.IsActive());
  EXPECT_EQ(Tweens::ActiveCount(), 1);
  EXPECT_EQ(Tweens::Kill(dog), 1);  // a game object answers for its transform's tweens
  EXPECT_FALSE(dogs.IsActive());
}

TEST(Tween, AHandleFromAnEarlierRuntimeReadsInactive) {
  // Declared outside the block so that the handle outlives the runtime its tween was made in.
  Tween old;
  {
    Runtime first;
    old = Tweens::DelayedCall(5.f, [] {});
  }
  Runtime second;
  Tweens::DelayedCall(5.f, [] {});  // may reuse the same slot
  EXPECT_FALSE(old.IsActive());
  old.Kill();
  // If the handle knew nothing but a slot, the Kill above could stop the new tween, and the count
  // would be 0.
  EXPECT_EQ(Tweens::ActiveCount(), 1);
}

}  // namespace
}  // namespace zv
