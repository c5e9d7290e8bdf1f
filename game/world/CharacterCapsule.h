#pragma once
// The upright capsule every character stands in, its feet at the body's
// origin: the size the hole's tiles, ladders, stages and sites are laid out
// for, shared by the player, the workers and the test characters.
#include "engine/physics/CapsuleCollider.h"

namespace zv::CharacterCapsule {

inline constexpr float kRadius = 0.3f;
inline constexpr float kHeight = 1.2f;  // end to end, caps included

// Gives `capsule` the character's size, standing on the body's origin.
inline void Fit(CapsuleCollider& capsule) {
  capsule.SetRadius(kRadius);
  capsule.SetHeight(kHeight);
  capsule.SetCenter({0, kHeight / 2, 0});
}

}  // namespace zv::CharacterCapsule
