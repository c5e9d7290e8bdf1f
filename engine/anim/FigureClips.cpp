/*
 * Builds the motions as sine waves and eased keys, then wires them into controllers for people and
 * pets. Each call makes new objects, so a controller meant to be shared should be built once and
 * kept. Values are offsets from the rest pose, so a bias sets the middle of a swing and the
 * amplitude its reach. The controllers find states by the names given to AddState, not by the
 * clips' own names.
 */
#include "engine/anim/FigureClips.h"

#include <numbers>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimatorController.h"

namespace zv {
namespace {
using J = FigureJoint;
using P = JointProperty;
// Wave phases are in radians, although the rotation amplitudes are in degrees.
constexpr float kHalfTurn = std::numbers::pi_v<float>;
constexpr float kQuarterTurn = kHalfTurn / 2.f;
}  // namespace

std::shared_ptr<AnimationClip> FigureClips::Idle() {
  auto c = std::make_shared<AnimationClip>("Idle", 2.f, true);
  // The arm rolls mirror each other: the left runs from -6 to -2 degrees, the right from 2 to 6.
  c->Wave(J::Body, P::PosY, 0.012f)
      .Wave(J::Head, P::RotX, 2.5f, 1.f, 0.6f)
      .Wave(J::ArmL, P::RotZ, 2.f, 1.f, 0.f, -4.f)
      .Wave(J::ArmR, P::RotZ, -2.f, 1.f, 0.f, 4.f)
      .Wave(J::ArmL, P::RotX, 3.f, 1.f, kQuarterTurn)
      .Wave(J::ArmR, P::RotX, 3.f, 1.f, kQuarterTurn);
  return c;
}

std::shared_ptr<AnimationClip> FigureClips::Run() {
  auto c = std::make_shared<AnimationClip>("Run", 0.6f, true);
  // Opposite arm and leg swing together; the body rises twice a stride.
  c->Wave(J::LegL, P::RotX, 38.f)
      .Wave(J::LegR, P::RotX, -38.f)
      .Wave(J::ArmL, P::RotX, -32.f)
      .Wave(J::ArmR, P::RotX, 32.f)
      .Wave(J::Body, P::PosY, 0.03f, 2.f, -kQuarterTurn, 0.03f)
      .Wave(J::Body, P::RotX, 2.f, 2.f, 0.f, 8.f)
      .Wave(J::Body, P::RotY, 4.f)
      .Wave(J::Head, P::RotX, -2.f, 2.f, 0.f, -6.f);
  return c;
}

std::shared_ptr<AnimationClip> FigureClips::Climb() {
  auto c = std::make_shared<AnimationClip>("Climb", 0.8f, true);
  // Arms reach overhead in turn; the knee on the same side lifts with the other arm.
  c->Wave(J::ArmL, P::RotX, 28.f, 1.f, 0.f, -150.f)
      .Wave(J::ArmR, P::RotX, -28.f, 1.f, 0.f, -150.f)
      .Wave(J::LegL, P::RotX, -28.f, 1.f, 0.f, -28.f)
      .Wave(J::LegR, P::RotX, 28.f, 1.f, 0.f, -28.f)
      .Wave(J::Body, P::PosY, 0.03f, 2.f)
      .Wave(J::Head, P::RotX, 0.f, 1.f, 0.f, -12.f);
  return c;
}

std::shared_ptr<AnimationClip> FigureClips::Dig() {
  // Not looping is what lets the controller move on to the next state when the stroke ends.
  auto c = std::make_shared<AnimationClip>("Dig", 0.45f, false);
  // Raise the shovel forward and up, strike down in front, come back.
  const std::vector<ClipKey> arms = {{0.f, 0.f}, {0.35f, -115.f}, {0.62f, -25.f}, {1.f, 0.f}};
  // The channels share key times to stay in step: 0.35 is about 0.16 s and 0.62 about 0.28 s. They
  // start and end at 0, so the stroke leaves from and returns to the rest pose.
  c->Keys(J::ArmL, P::RotX, arms)
      .Keys(J::ArmR, P::RotX, arms)
      .Keys(J::ArmL, P::RotZ, {{0.f, 0.f}, {0.35f, -12.f}, {1.f, 0.f}})
      .Keys(J::ArmR, P::RotZ, {{0.f, 0.f}, {0.35f, 12.f}, {1.f, 0.f}})
      .Keys(J::Body, P::RotX, {{0.f, 0.f}, {0.35f, -6.f}, {0.62f, 22.f}, {1.f, 0.f}})
      .Keys(J::Body, P::PosY, {{0.f, 0.f}, {0.62f, -0.05f}, {1.f, 0.f}})
      .Keys(J::Head, P::RotX, {{0.f, 0.f}, {0.35f, -8.f}, {0.62f, 12.f}, {1.f, 0.f}});
  return c;
}

std::shared_ptr<AnimationClip> FigureClips::PetIdle() {
  auto c = std::make_shared<AnimationClip>("Idle_A", 1.6f, true);
  // The head roll's half cycle goes from 0 to 4 degrees and back to 0, so its value still meets at
  // the loop. The zero waves hold the legs at rest.
  c->Wave(J::Body, P::PosY, 0.02f)
      .Wave(J::Head, P::RotX, 6.f, 1.f, 0.5f)
      .Wave(J::Head, P::RotZ, 4.f, 0.5f)
      .Wave(J::Tail, P::RotY, 25.f, 2.f)
      .Wave(J::LegL, P::RotX, 0.f)
      .Wave(J::LegR, P::RotX, 0.f)
      .Wave(J::LegBL, P::RotX, 0.f)
      .Wave(J::LegBR, P::RotX, 0.f);
  return c;
}

std::shared_ptr<AnimationClip> FigureClips::PetRun() {
  auto c = std::make_shared<AnimationClip>("Run", 0.4f, true);
  // A trot: diagonal legs move together.
  c->Wave(J::LegL, P::RotX, 32.f)
      .Wave(J::LegBR, P::RotX, 32.f)
      .Wave(J::LegR, P::RotX, -32.f)
      .Wave(J::LegBL, P::RotX, -32.f)
      .Wave(J::Body, P::PosY, 0.035f, 2.f, -kQuarterTurn, 0.035f)
      .Wave(J::Head, P::RotX, 5.f, 2.f)
      .Wave(J::Tail, P::RotX, 18.f, 2.f, kHalfTurn)
      .Wave(J::Tail, P::RotY, 0.f);
  return c;
}

std::shared_ptr<AnimatorController> FigureClips::PersonController() {
  auto c = std::make_shared<AnimatorController>();
  const int base = c->AddLayer("Base");
  c->AddState(base, "Idle", Idle()).AddState(base, "Run", Run()).AddState(base, "Climb", Climb());
  const int overlay = c->AddLayer("Overlay", 1.f, 0.08f);
  // "Empty" must come first because layers start at index 0, and Dig's next name must match it
  // exactly for the overlay to let go of the arms.
  c->AddState(overlay, "Empty", nullptr).AddState(overlay, "Dig", Dig(), "Empty");
  return c;
}

std::shared_ptr<AnimatorController> FigureClips::PetController() {
  auto c = std::make_shared<AnimatorController>();
  const int base = c->AddLayer("Base");
  c->AddState(base, "Idle_A", PetIdle()).AddState(base, "Run", PetRun());
  return c;
}

}  // namespace zv
