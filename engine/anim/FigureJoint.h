#pragma once
// The joints of a figure built from primitives, and the names content gives
// them. An Animator on a figure's root object finds each joint as the first
// descendant with that name and poses it relative to the placement it had when
// the animator bound it (its rest pose). A joint a figure does not have is
// skipped, so one convention serves people and pets:
//
//   root (Animator, collider, physics)      y up, the figure faces +z
//   ├─ "body"     torso, pivot at the hips; moved for the bob and lean
//   │   ├─ "head"
//   │   ├─ "armL", "armR"   pivot at the shoulder, hanging down (-y) at rest
//   │   │    └─ "tool"      (under "armR") the shovel; posed by game code, never by clips
//   ├─ "legL", "legR"       pivot at the hip, hanging down at rest; a pet's front legs
//   ├─ "legBL", "legBR"     a pet's hind legs
//   └─ "tail"               a pet's tail, pivot at its root
//
// Rotations in clips are Euler degrees about the joint's own axes: +x swings a
// hanging limb backwards (and tips the body forwards), +y turns to the right,
// +z rolls to the left.
#include <array>
#include <string_view>

namespace zv {

enum class FigureJoint { Body, Head, ArmL, ArmR, LegL, LegR, LegBL, LegBR, Tail, Count };

inline constexpr int kFigureJointCount = static_cast<int>(FigureJoint::Count);

// The child object name of each joint.
inline constexpr std::array<std::string_view, kFigureJointCount> kFigureJointNames = {
    "body", "head", "armL", "armR", "legL", "legR", "legBL", "legBR", "tail"};

inline constexpr std::string_view FigureJointName(FigureJoint j) { return kFigureJointNames[static_cast<int>(j)]; }

}  // namespace zv
