#include "game/characters/FallRescue.h"

#include <cmath>

#include "engine/core/Debug.h"
#include "engine/physics/RigidBody.h"
#include "game/characters/Pawn.h"
#include "game/world/Land.h"

namespace zv::FallRescue {
namespace {
constexpr float kSurface = 0.5f;         // the ground's top above the land's origin
constexpr float kHoleReach = 3.2f;       // the hole with its rim and ladder, from its centre line
const Vector3 kStreet{0, kSurface, -8};  // before the hole, when the land has no street point
}  // namespace

bool IsBelowWorld(const Pawn& pawn, const Land& land) {
  const Vector3 at = pawn.transform()->position();
  const Vector3 origin = land.transform()->position();
  const Vector3 hole = land.digGroup ? land.digGroup->position() : origin;
  const bool overHole = std::abs(at.x - hole.x) < kHoleReach && std::abs(at.z - hole.z) < kHoleReach;
  const float floor =
      overHole ? origin.y + (1.f - static_cast<float>(land.digDepth)) * Land::LAYER_HEIGHT : origin.y + kSurface;
  return at.y < floor - kFallMargin;
}

bool PutBackIfFallen(Pawn& pawn, const Land& land) {
  if (!IsBelowWorld(pawn, land)) return false;
  const Vector3 was = pawn.transform()->position();
  const Vector3 to = land.streetCenter ? land.streetCenter->position() : land.transform()->TransformPoint(kStreet);
  Debug::LogWarning("FallRescue: ", pawn.gameObject()->name(), " fell below land ", land.landIdx + 1, " at (", was.x,
                    ", ", was.y, ", ", was.z, "); put back on its surface");
  pawn.transform()->SetPosition(to);
  if (RigidBody* body = pawn.rigidBody.get()) body->SetVelocity({0, 0, 0});
  return true;
}

}  // namespace zv::FallRescue
