#include "game/characters/CameraController.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/core/GameManager.h"

namespace zv {

void CameraController::Awake() {
  if (GameManager* gm = GameManager::Instance()) gm->SetCameraController(Ref<CameraController>(this));
  offset = targetInitOffset;
  if (target) {
    targetPosition = target->position() + offset;
    transform()->SetPosition(targetPosition);
  }
}

// After the characters have moved this frame, so the view never lags a frame behind.
void CameraController::LateUpdate() {
  if (!target) return;
  targetPosition = target->position() + offset;
  targetPosition.z = std::max(targetPosition.z, MIN_Z);
  const float k = std::clamp(t * Time::deltaTime(), 0.f, 1.f);
  transform()->SetPosition(glm::mix(transform()->position(), targetPosition, k));
}

}  // namespace zv
