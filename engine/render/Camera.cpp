/*
 * Turns a camera's transform and settings into matrices, and converts points between world,
 * viewport and screen. Everything is computed afresh on each call, so a moved transform or resized
 * target shows at once. pixelRect is the base: it gives the aspect for the projection and the
 * frame for screen points. Screen conversions go through the viewport ones, and picking rays are
 * built from two of them. Enabled cameras are listed in the render world, where main and
 * GetAllCameras look them up.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/GameObject.h"
#include "engine/render/RenderWorld.h"
#include "engine/render/Screen.h"

namespace zv {

// Fields are listed by hand, so a new one must be added here or copies get its default. The target
// texture is shared: original and copy draw into the same one.
Camera::Camera(const Camera& o)
    : Component(o),
      fieldOfView(o.fieldOfView),
      nearClipPlane(o.nearClipPlane),
      farClipPlane(o.farClipPlane),
      orthographic(o.orthographic),
      orthographicSize(o.orthographicSize),
      clearFlags(o.clearFlags),
      backgroundColor(o.backgroundColor),
      cullingMask(o.cullingMask),
      depth(o.depth),
      rect(o.rect),
      targetTexture_(o.targetTexture_) {}

Camera* Camera::main() {
  RenderWorld* w = RenderWorld::Existing();
  if (!w) return nullptr;
  // Goes by the render world's order, not by depth, when several cameras carry the tag.
  for (Camera* c : w->cameras())
    if (c->gameObject()->CompareTag("MainCamera")) return c;
  return nullptr;
}

std::vector<Camera*> Camera::allCameras() {
  std::vector<Camera*> out;
  GetAllCameras(out);
  return out;
}

void Camera::GetAllCameras(std::vector<Camera*>& out) {
  out.clear();
  RenderWorld* w = RenderWorld::Existing();
  if (!w) return;
  out.insert(out.end(), w->cameras().begin(), w->cameras().end());
  // Few cameras: an insertion sort keeps equal ones in the order they came (and allocates nothing).
  auto before = [](const Camera* a, const Camera* b) {
    // A render target outranks depth: a texture camera at depth 5 comes before a screen camera at
    // depth 0, so its picture is ready when the screen is drawn.
    const bool ta = a->targetTexture_ != nullptr, tb = b->targetTexture_ != nullptr;
    if (ta != tb) return ta;
    return a->depth < b->depth;
  };
  for (size_t i = 1; i < out.size(); ++i)
    for (size_t j = i; j > 0 && before(out[j], out[j - 1]); --j) std::swap(out[j], out[j - 1]);
}

void Camera::OnEnable() { RenderWorld::Current().AddCamera(this); }
void Camera::OnDisable() {
  if (RenderWorld* w = RenderWorld::Existing()) w->RemoveCamera(this);
}

Rect Camera::pixelRect() const {
  const float tw = targetTexture_ ? float(targetTexture_->width()) : float(Screen::width());
  const float th = targetTexture_ ? float(targetTexture_->height()) : float(Screen::height());
  // Both edges are clamped, so a rect reaching outside is cut, not shifted: x -0.25 with width
  // 0.75 on an 800 pixel target covers pixels 0 to 400. The minimum of one pixel keeps aspect and
  // ScreenToWorldPoint from dividing by zero.
  const float x0 = std::clamp(rect.x, 0.f, 1.f), y0 = std::clamp(rect.y, 0.f, 1.f);
  const float x1 = std::clamp(rect.x + rect.width, 0.f, 1.f), y1 = std::clamp(rect.y + rect.height, 0.f, 1.f);
  return {x0 * tw, y0 * th, std::max(1.f, (x1 - x0) * tw), std::max(1.f, (y1 - y0) * th)};
}

int Camera::pixelWidth() const { return std::max(1, int(std::lround(pixelRect().width))); }
int Camera::pixelHeight() const { return std::max(1, int(std::lround(pixelRect().height))); }

Matrix4 Camera::worldToCameraMatrix() const {
  // The camera's own frame without scale: x right, y up, z forward.
  const Transform* t = transform();
  const Matrix4 frame = glm::translate(Matrix4(1.f), t->position()) * glm::mat4_cast(t->rotation());
  return glm::inverse(frame);
}

Matrix4 Camera::projectionMatrix() const {
  // Keeps near above zero and far beyond near, as an empty depth range would make the projection
  // divide by zero.
  const float n = std::max(1e-4f, nearClipPlane), f = std::max(n + 1e-3f, farClipPlane);
  if (orthographic) {
    const float h = orthographicSize, w = h * aspect();
    return glm::orthoLH_NO(-w, w, -h, h, n, f);
  }
  return glm::perspectiveLH_NO(glm::radians(std::clamp(fieldOfView, 1e-2f, 179.f)), aspect(), n, f);
}

Vector3 Camera::WorldToViewportPoint(const Vector3& world) const {
  const Vector4 view = worldToCameraMatrix() * Vector4(world, 1.f);
  const Vector4 clip = projectionMatrix() * view;
  const float w = std::abs(clip.w) > 1e-9f ? clip.w : 1e-9f;
  return {(clip.x / w) * 0.5f + 0.5f, (clip.y / w) * 0.5f + 0.5f, view.z};
}

Vector3 Camera::WorldToScreenPoint(const Vector3& world) const {
  const Vector3 v = WorldToViewportPoint(world);
  const Rect r = pixelRect();
  return {r.x + v.x * r.width, r.y + v.y * r.height, v.z};
}

Vector3 Camera::ViewportToWorldPoint(const Vector3& viewport) const {
  // Point on the camera's plane at depth z: undo the projection at that depth.
  const float z = viewport.z;
  const float ndcX = viewport.x * 2.f - 1.f, ndcY = viewport.y * 2.f - 1.f;
  Vector3 view;
  if (orthographic) {
    view = {ndcX * orthographicSize * aspect(), ndcY * orthographicSize, z};
  } else {
    // Half the view's height at this depth: with a field of view of 60 and z 10 it is about 5.77,
    // so viewport y 1 lies 5.77 above the axis and y 0.5 on it.
    const float halfH = std::tan(glm::radians(fieldOfView) * 0.5f) * z;
    view = {ndcX * halfH * aspect(), ndcY * halfH, z};
  }
  return Vector3(glm::inverse(worldToCameraMatrix()) * Vector4(view, 1.f));
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& screen) const {
  const Rect r = pixelRect();
  return ViewportToWorldPoint({(screen.x - r.x) / r.width, (screen.y - r.y) / r.height, screen.z});
}

Ray Camera::ScreenPointToRay(const Vector3& screen) const {
  // Two points under the same pixel, one unit apart in depth, give the direction, which also holds
  // for an orthographic camera's parallel rays. The ray starts on the near plane, and screen.z is
  // ignored.
  const Vector3 nearPt = ScreenToWorldPoint({screen.x, screen.y, nearClipPlane});
  const Vector3 farPt = ScreenToWorldPoint({screen.x, screen.y, nearClipPlane + 1.f});
  return {nearPt, glm::normalize(farPt - nearPt)};
}

}  // namespace zv
