// Sequences: steps and callbacks at exact frame times, joins and inserts,
// nesting, loops, and killing from inside.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"

namespace zv {
namespace {

// A move, a callback, an interval, a scale and a callback: at 60, 50 and 30
// frames a second the callbacks come in the first frame whose time reaches them.
TEST(TweenSequence, CallbacksFireInTheFrameWhoseTimeReachesThem) {
  // The expected frames are the callback times multiplied by the rate and rounded up: 1.25 s is
  // 62.5 frames at 50 fps, so the callback is due in frame 63, and 37.5 frames at 30 fps make it
  // 38.
  struct Case {
    int fps;
    uint64_t movedFrame, scaledFrame;  // 0.5 s and 1.25 s
  };
  for (const Case c : {Case{60, 30, 75}, Case{50, 25, 63}, Case{30, 15, 38}}) {
    // Each rate gets its own Runtime, so the frame count starts over and can be compared directly
    // with the numbers of the case.
    Runtime rt;
    Transform* t = GameObject::Create("Box")->transform();
    uint64_t moved = 0, scaled = 0, done = 0;
    Vector3 atMoved{}, scaleAtInterval{};
    Tweens::NewSequence()
        .Append(DOMove(t, {3, 0, 0}, 0.5f).SetEase(Ease::Linear))
        .AppendCallback([&] {
          moved = Time::frameCount();
          atMoved = t->position();
        })
        .AppendInterval(0.25f)
        .Append(DOScale(t, 2.f, 0.5f))
        .AppendCallback([&] { scaled = Time::frameCount(); })
        .OnComplete([&] { done = Time::frameCount(); });
    const float dt = 1.f / static_cast<float>(c.fps);
    // Two frames past the move is still inside the 0.25 s interval even at 30 fps, where 17 frames
    // make 0.57 s and the scale begins at 0.75 s.
    rt.RunFrames(static_cast<int>(c.movedFrame) + 2, dt);
    scaleAtInterval = t->localScale();  // inside the interval: the scale has not begun
    // Counted on top of the frames already run, this goes well past the end, so a late callback
    // would still be recorded and show up as a wrong frame number.
    rt.RunFrames(static_cast<int>(c.scaledFrame), dt);
    EXPECT_EQ(moved, c.movedFrame) << c.fps << " fps";
    EXPECT_EQ(atMoved, Vector3(3, 0, 0));
    EXPECT_EQ(scaleAtInterval, vec3::one);
    EXPECT_EQ(scaled, c.scaledFrame) << c.fps << " fps";
    // The last callback sits at the very end of the timeline, so it and the completion fall in the
    // same frame.
    EXPECT_EQ(done, c.scaledFrame);
    EXPECT_EQ(t->localScale(), Vector3(2));
  }
}

TEST(TweenSequence, JoinedAndInsertedStepsPlayAlongside) {
  Runtime rt;
  Transform* t = GameObject::Create("Item")->transform();
  // Join starts its tween together with the step appended before it, while Insert takes a time on
  // the sequence's own clock. The rotation runs from 0.5 s to 1 s, so it does not lengthen the
  // sequence.
  Sequence s = Tweens::NewSequence()
                   .Append(DOLocalMoveY(t, 2.f, 1.f).SetEase(Ease::Linear))
                   .Join(DOScale(t, 3.f, 1.f).SetEase(Ease::Linear))
                   .Insert(0.5f, DOLocalRotate(t, {0, 90, 0}, 0.5f).SetEase(Ease::Linear));
  EXPECT_NEAR(s.Duration(), 1.f, 1e-6f);
  // At 0.75 s the move and the scale are three quarters done (2 * 0.75 = 1.5 and 1 + 2 * 0.75 =
  // 2.5), but the rotation is only half done, at 45 degrees.
  rt.RunFrames(45);
  EXPECT_NEAR(t->localPosition().y, 1.5f, 1e-4f);
  EXPECT_NEAR(t->localScale().x, 2.5f, 1e-4f);
  EXPECT_NEAR(t->localEulerAngles().y, 45.f, 1e-3f);
}

TEST(TweenSequence, AStepStartsFromWhereThePreviousOneLeftIt) {
  Runtime rt;
  Transform* t = GameObject::Create("Egg")->transform();
  // Both moves are made while x is 0, so the second has to read its start when its turn comes. At
  // 0.75 s it is half way from 2 to 5, which is 3.5; a start taken at creation would give 2.5.
  Tweens::NewSequence()
      .Append(DOMoveX(t, 2.f, 0.5f).SetEase(Ease::Linear))
      .Append(DOMoveX(t, 5.f, 0.5f).SetEase(Ease::Linear));
  rt.RunFrames(45);
  EXPECT_NEAR(t->position().x, 3.5f, 1e-4f);
}

// The basket's unloading ticker: a callback, then 0.02 s, forever; made paused.
TEST(TweenSequence, ARepeatingTickerFiresOncePerLoopWhilePlaying) {
  Runtime rt;
  int ticks = 0;
  // A frame of 1/60 s is shorter than the 0.02 s loop, so no single frame spans two whole loops.
  Sequence ticker = Tweens::NewSequence().AppendCallback([&] { ++ticks; }).AppendInterval(0.02f).SetLoops(-1).Pause();
  rt.RunFrames(10);
  EXPECT_EQ(ticks, 0);
  ticker.Play();
  rt.RunFrames(60);  // 1.00000008 s: 50 loops ended, the 51st begun
  EXPECT_EQ(ticks, 51);
  ticker.Pause();
  rt.RunFrames(60);
  EXPECT_EQ(ticks, 51);
  ticker.Play();
  rt.RunFrames(3);  // 1.05 s played: two more loops began
  // 63 frames were played, and 1.05 s / 0.02 s is 52.5 loops, so the 53rd callback has fired. The
  // 60 paused frames add nothing.
  EXPECT_EQ(ticks, 53);
}

TEST(TweenSequence, RestartLoopsBeginAgainFromTheStartValues) {
  Runtime rt;
  Transform* t = GameObject::Create("Arrow")->transform();
  int loopsEnded = 0;
  Sequence s = Tweens::NewSequence()
                   .Append(DOMoveX(t, 1.f, 0.5f).SetEase(Ease::Linear))
                   .AppendCallback([&] { ++loopsEnded; })
                   .SetLoops(3);
  rt.RunFrames(33);  // 0.05 s into the second loop
  // 0.05 s of a 0.5 s move is a tenth of the way from 0 to 1. Without the rewind at the loop's end
  // the second loop would start at 1 and stay there.
  EXPECT_NEAR(t->position().x, 0.1f, 1e-4f);
  EXPECT_EQ(loopsEnded, 1);
  EXPECT_EQ(s.CompletedLoops(), 1);
  // 33 + 57 frames make 1.5 s, exactly three loops, and the sequence is dropped once the last one
  // ends.
  rt.RunFrames(57);
  EXPECT_EQ(t->position().x, 1.f);
  EXPECT_EQ(loopsEnded, 3);
  EXPECT_FALSE(s.IsActive());
}

TEST(TweenSequence, YoyoLoopsPlayTheTimelineBackwards) {
  Runtime rt;
  Transform* t = GameObject::Create("Button")->transform();
  int atStart = 0, atEnd = 0;
  Tweens::NewSequence()
      .AppendCallback([&] { ++atStart; })
      .Append(DOMoveX(t, 1.f, 1.f).SetEase(Ease::Linear))
      .AppendCallback([&] { ++atEnd; })
      .SetLoops(2, LoopType::Yoyo);
  // 1.5 s is half way through the backward loop, so x has come back from 1 to 0.5.
  rt.RunFrames(90);
  EXPECT_NEAR(t->position().x, 0.5f, 1e-4f);
  EXPECT_EQ(atStart, 1);
  EXPECT_EQ(atEnd, 1);  // reached once; the turn does not call it again
  rt.RunFrames(30);
  EXPECT_EQ(t->position().x, 0.f);
  EXPECT_EQ(atStart, 2);  // passed again on the way back
}

TEST(TweenSequence, NestedSequencesPlayInsideTheirParent) {
  Runtime rt;
  Transform* t = GameObject::Create("Coin")->transform();
  std::vector<uint64_t> inner, outer;
  Sequence child = Tweens::NewSequence().Append(DOMoveX(t, 1.f, 0.5f).SetEase(Ease::Linear)).AppendCallback([&] {
    inner.push_back(Time::frameCount());
  });
  // One parent loop lasts 0.25 + 0.5 = 0.75 s, or 45 frames. The child's last callback and the
  // parent's own share that moment, so both lists expect frames 45 and 90.
  Tweens::NewSequence()
      .AppendInterval(0.25f)
      .Append(child)
      .AppendCallback([&] { outer.push_back(Time::frameCount()); })
      .SetLoops(2);
  rt.RunFrames(60);  // 0.25 s into the second loop: the child has just restarted
  EXPECT_NEAR(t->position().x, 0.f, 1e-4f);
  rt.RunFrames(45);
  EXPECT_EQ(inner, (std::vector<uint64_t>{45, 90}));
  EXPECT_EQ(outer, (std::vector<uint64_t>{45, 90}));
  EXPECT_EQ(t->position().x, 1.f);
  EXPECT_FALSE(child.IsActive());  // went with its parent
}

TEST(TweenSequence, KillingASequenceFromItsOwnCallbackStopsEverythingAfter) {
  Runtime rt;
  Transform* t = GameObject::Create("Platform")->transform();
  int later = 0;
  // Declared ahead of the assignment because the callback captures it by reference; by the time
  // the callback runs, it holds the finished sequence.
  Sequence s;
  Tween grow = DOScale(t, 5.f, 0.5f);
  s = Tweens::NewSequence().AppendCallback([&] { s.Kill(); }).Append(grow).AppendCallback([&] { ++later; });
  rt.RunFrames(60);
  // The kill happens at time zero, ahead of the scale step, so the scale is untouched although 60
  // frames are twice the sequence's length.
  EXPECT_EQ(t->localScale(), vec3::one);
  EXPECT_EQ(later, 0);
  EXPECT_FALSE(s.IsActive());
  EXPECT_FALSE(grow.IsActive());
}

TEST(TweenSequence, AStepWhoseTargetIsDestroyedIsSkippedAndTheRestGoesOn) {
  Runtime rt;
  GameObject* egg = GameObject::Create("Egg");
  Transform* flash = GameObject::Create("Flash")->transform();
  int shown = 0;
  Tweens::NewSequence()
      .Append(DOMoveY(egg->transform(), 5.f, 0.5f))
      .AppendCallback([&] { ++shown; })
      .Append(DOScale(flash, 2.f, 0.5f));
  // 10 frames are 0.17 s, so the egg goes in the middle of its 0.5 s move. The callback after it
  // and the second step must still run.
  rt.RunFrames(10);
  Destroy(egg);
  rt.RunFrames(60);
  EXPECT_EQ(shown, 1);
  EXPECT_EQ(flash->localScale(), Vector3(2));
}

TEST(TweenSequence, ARunningTweenMovedIntoASequenceFromACallbackRestartsThereAndNoOtherTweenMissesAStep) {
  Runtime rt;
  Transform* box = GameObject::Create("Box")->transform();
  Transform* trigger = GameObject::Create("Trigger")->transform();
  Tween older = DOMoveX(box, 10.f, 1.f).SetEase(Ease::Linear);
  // The trigger ends in frame 6, and its callback takes a running tween out of the active ones
  // while they are being stepped.
  DOMoveX(trigger, 1.f, 0.1f).OnComplete([&] { Tweens::NewSequence().AppendInterval(0.5f).Append(older); });
  int steps = 0;
  Tweens::Float(0.f, 1.f, 1.f, [&](float) { ++steps; });  // walked after the two above
  rt.RunFrames(60);
  // One setter call per frame for 1 s: a tween skipped in frame 6 because of the change would
  // leave 59.
  EXPECT_EQ(steps, 60);
  // Moved at frame 6 (x = 1); its step begins 0.5 s later and starts from there.
  EXPECT_NEAR(box->position().x, 1.f + 9.f * 0.4f, 1e-4f);
  EXPECT_EQ(Tweens::ActiveCount(), 1);  // the sequence
}

// The egg hatch of the pet shop, step for step: 6.6 s in all.
TEST(TweenSequence, TheEggHatchRunsItsStepsInOrderAndTakesItsFullTime) {
  Runtime rt;
  Transform* egg = GameObject::Create("Egg")->transform();
  Transform* stage = GameObject::Create("EggPet")->transform();
  stage->SetPosition({0, 1, 0});
  egg->SetPosition({0, 551, 0});
  std::vector<uint64_t> steps;
  // Each mark notes the frame it is reached in, which checks both the order of the steps and their
  // lengths.
  auto mark = [&] { steps.push_back(Time::frameCount()); };
  Sequence hatch = Tweens::NewSequence()
                       .Append(DOMove(egg, stage->position(), 0.5f).SetEase(Ease::OutExpo))
                       .AppendCallback([&] { egg->SetLocalPosition(stage->localPosition()); })
                       .Append(DOBlendableMoveBy(egg, {0, 0.35f, 0}, 0.5f).SetEase(Ease::InOutBounce))
                       .Append(DOMove(egg, stage->position(), 0.1f).SetEase(Ease::OutExpo))
                       .AppendCallback(mark)
                       .Append(DOShakeRotation(egg, 3.f, {0, 0, 30}, 3, 90.f).SetEase(Ease::OutExpo))
                       .AppendCallback(mark)
                       .Append(DOScale(egg, 1.15f, 0.5f).SetEase(Ease::OutExpo))
                       .AppendCallback(mark)
                       .Append(DOScale(egg, 0.01f, 0.5f).SetEase(Ease::OutExpo))
                       .AppendCallback(mark)
                       .AppendInterval(1.5f)
                       .AppendCallback(mark);
  EXPECT_NEAR(hatch.Duration(), 6.6f, 1e-5f);
  rt.RunSeconds(7.f);
  // The marks lie at 1.1, 4.1, 4.6, 5.1 and 6.6 s, and at 60 frames a second 1.1 s is frame 66 and
  // 6.6 s is frame 396.
  EXPECT_EQ(steps, (std::vector<uint64_t>{66, 246, 276, 306, 396}));
  EXPECT_EQ(egg->position(), stage->position());
  // A quaternion and its negative describe the same rotation, so the absolute value of the dot
  // product is compared with 1.
  EXPECT_NEAR(std::abs(glm::dot(egg->localRotation(), kIdentityRotation)), 1.f, 1e-6f);
  EXPECT_EQ(egg->localScale(), Vector3(0.01f));
}

}  // namespace
}  // namespace zv
