/*
 * Swirls an object either by an endless tween set up in Start or step by step through Whirl.
 */
#include "game/world/HoleWhirl.h"

#include <cmath>
#include <numbers>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"

namespace zv {

void HoleWhirl::Start() {
  if (!isSlefWhirl) return;
  Transform* t = transform();
  const Vector3 start = t->localEulerAngles();
  // At speed 15 each one-second loop turns 30 degrees, negative about z.
  DOLocalRotate(t, start - Vector3{0, 0, 2 * speed}, 1.f, RotateMode::Beyond360).SetLoops(-1, LoopType::Restart);
}

// Angle 0 lies straight above the centre and 90 at +x; speed 15 adds about 9.4 degrees a second.
void HoleWhirl::Whirl(Transform& current, const Transform& c, float& angled, float radius) const {
  const float rad = glm::radians(angled);
  current.SetPosition(c.position() + Vector3{std::sin(rad) * radius, std::cos(rad) * radius, 0});
  angled = std::fmod(angled + speed * std::numbers::pi_v<float> / 5.f * Time::deltaTime(), 360.f);
}

}  // namespace zv
