#include "game/characters/CameraController.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/core/GameManager.h"
#include "game/world/Land.h"

namespace zv {

namespace {
constexpr int kLands = 8;
}

void CameraController::Awake() {
  if (GameManager* gm = GameManager::Instance()) gm->SetCameraController(Ref<CameraController>(this));
  offset = targetInitOffset;
  if (target) {
    targetPosition = target->position() + offset;
    transform()->SetPosition(targetPosition);
  }
}

const Land* CameraController::HoleUnder(const Vector3& at) const {
  const GameManager* gm = GameManager::Instance();
  if (!gm) return nullptr;
  for (int i = 0; i < kLands; ++i) {
    const Land* land = gm->GetLand(i);
    if (!land) continue;
    const Vector3 o = land->transform()->position();
    if (std::abs(at.x - o.x) < holeHalf && std::abs(at.z - o.z) < holeHalf) return land;
  }
  return nullptr;
}

Vector3 CameraController::ViewFrom(const Vector3& at) const {
  Vector3 view = at + offset;
  view.z = std::max(view.z, MIN_Z);
  const Land* land = HoleUnder(at);
  if (!land) return view;
  const Vector3 o = land->transform()->position();
  const float below = o.y + groundTop - at.y;  // how far the feet are under the ground
  const float height = view.y - at.y;
  if (below <= 0.f || height <= 0.f) return view;
  // While the camera is above the ground, the line of sight drops `height`
  // over `back` and must reach the ground's height no further back than the
  // rim (less the clearance). Once the camera is down the shaft, below the
  // ground, nothing of the world stands between (the earth's near side is
  // seen from behind, so not drawn): it draws back again, over PULL_BACK
  // units of depth per unit, to the fixed view.
  const float room = std::max(0.f, at.z - (o.z - holeHalf) - RIM_CLEARANCE);
  const float maxBack = height > below ? std::max(MIN_BACK, height * room / below)
                                       : std::max(MIN_BACK, room) + PULL_BACK * (below - height);
  view.z = std::max(view.z, at.z - maxBack);
  return view;
}

void CameraController::Aim(const Vector3& at, float k) {
  targetPosition = ViewFrom(at);
  Transform* self = transform();
  const Vector3 from = glm::mix(self->position(), targetPosition, k);
  self->SetPosition(from);
  // Looks at the target, or where the fixed view would look while held
  // back by MIN_Z (so on the surface the view only slides); a camera that
  // came forward over a hole looks down more steeply.
  Vector3 look = at;
  look.z = std::max(look.z, MIN_Z - offset.z);
  const Vector3 dir = look - targetPosition;  // the settled view's way, so easing only slides the camera
  if (glm::length(dir) < 1e-4f) return;
  self->SetRotation(glm::slerp(self->rotation(), LookRotation(dir), k));
}

// After the characters have moved this frame, so the view never lags a frame behind.
void CameraController::LateUpdate() {
  if (!target) return;
  Aim(target->position(), std::clamp(t * Time::deltaTime(), 0.f, 1.f));
}

}  // namespace zv
