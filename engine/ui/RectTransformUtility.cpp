/*
 * Casts a ray from a screen point onto a rectangle's plane, then converts the hit to the
 * rectangle's own space for the containment test. Each step builds on the one before, and a failed
 * cast passes false up the chain.
 */
#include "engine/ui/RectTransformUtility.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"

namespace zv {

Vector2 RectTransformUtility::WorldToScreenPoint(const Camera* camera, const Vector3& world) {
  if (!camera) return {world.x, world.y};
  return Vector2(camera->WorldToScreenPoint(world));
}

bool RectTransformUtility::ScreenPointToWorldPointInRectangle(const RectTransform& rect, Vector2 screen,
                                                              const Camera* camera, Vector3& world) {
  rect.Sync();
  const Transform* t = rect.transform();
  // Without a camera, world x and y are the screen pixels, so the ray runs straight along +z.
  const Ray ray = camera ? camera->ScreenPointToRay(screen) : Ray{{screen.x, screen.y, -1000.f}, {0, 0, 1}};
  const Vector3 normal = t->rotation() * Vector3(0, 0, 1);
  const float denom = glm::dot(normal, ray.direction);
  // The plane is seen edge-on, and dividing by denom would give a huge or infinite distance.
  if (std::abs(denom) < 1e-6f) return false;
  const float dist = glm::dot(t->position() - ray.origin, normal) / denom;
  if (camera && dist < 0) return false;  // behind the camera
  world = ray.GetPoint(dist);
  return true;
}

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screen,
                                                              const Camera* camera, Vector2& local) {
  Vector3 world;
  if (!ScreenPointToWorldPointInRectangle(rect, screen, camera, world)) return false;
  local = Vector2(rect.transform()->InverseTransformPoint(world));
  return true;
}

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screen,
                                                        const Camera* camera) {
  Vector2 local;
  // Both the point and rect() are relative to the pivot, so they compare directly; local is read
  // only after a successful cast.
  return ScreenPointToLocalPointInRectangle(rect, screen, camera, local) && rect.rect().Contains(local);
}

}  // namespace zv
