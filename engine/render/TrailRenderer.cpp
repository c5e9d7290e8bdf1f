/*
 * Records where the object has been and turns those points into a ribbon. LateUpdate drops expired
 * points from the front and moves or adds the newest at the back; BuildGeometry joins neighbouring
 * points with quads turned towards the camera. Both use game time, so ageing follows the game
 * clock.
 */
#include "engine/render/TrailRenderer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderWorld.h"

namespace zv {

TrailRenderer::TrailRenderer(const TrailRenderer& o)
    : Renderer(o),
      time(o.time),
      startWidth(o.startWidth),
      endWidth(o.endWidth),
      startColor(o.startColor),
      endColor(o.endColor),
      minVertexDistance(o.minVertexDistance),
      emitting(o.emitting) {}

void TrailRenderer::OnEnable() {
  points_.clear();  // a trail switched on starts where the object is now
  RenderWorld::Current().AddTrail(this);
}

void TrailRenderer::OnDisable() {
  if (RenderWorld* w = RenderWorld::Existing()) w->RemoveTrail(this);
}

void TrailRenderer::LateUpdate() {
  const double now = Time::timeAsDouble();
  // Births never decrease from front to back, because only the last point is ever renewed, so the
  // scan can stop at the first live one.
  size_t expired = 0;
  while (expired < points_.size() && now - points_[expired].born > time) ++expired;
  points_.erase(points_.begin(), points_.begin() + long(expired));
  // Expiry has already run, which lets a trail that stopped emitting shrink away.
  if (!emitting) return;
  const Vector3 p = transform()->position();
  // The newest point follows the object until it is far enough from the one
  // before it to stand on its own.
  if (points_.size() >= 2 && Distance(points_[points_.size() - 2].position, p) < minVertexDistance) {
    // With a minimum of 0.1 and points at 0 and 0.06, moving to 0.09 shifts the last point; moving
    // on to 0.12 adds a new one.
    points_.back() = {p, now};
  } else if (points_.empty() || Distance(points_.back().position, p) > 1e-5f) {
    points_.push_back({p, now});
  } else {
    // An object at rest keeps its head point fresh while the older points expire.
    points_.back().born = now;
  }
}

Bounds TrailRenderer::bounds() const {
  if (points_.empty()) return {transform()->position(), {0, 0, 0}};
  Bounds b{points_.front().position, {0, 0, 0}};
  for (const Point& p : points_) b.Encapsulate(p.position);
  // The points lie on the centre line, so the box grows by half the head's width on each axis.
  b.extents += Vector3(startWidth * 0.5f);
  return b;
}

void TrailRenderer::BuildGeometry(const Camera& camera, UiDrawData& out) const {
  const size_t n = points_.size();
  if (n < 2) return;
  const double now = Time::timeAsDouble();
  const Vector3 eye = camera.transform()->position();
  const Color tint = sharedMaterial() ? sharedMaterial()->color() : Color{1, 1, 1, 1};
  out.UseTexture(sharedMaterial() ? sharedMaterial()->mainTexture().get() : nullptr);
  Vector3 prevL{}, prevR{};
  Color32 prevC{};
  for (size_t i = 0; i < n; ++i) {
    const Vector3 p = points_[i].position;
    // Inner points take the direction between both neighbours, end points that to their only one.
    // The tiny offset avoids normalising a zero vector when these coincide.
    const Vector3 along = glm::normalize((i + 1 < n ? points_[i + 1].position : p) -
                                         (i > 0 ? points_[i - 1].position : p) + Vector3(1e-6f, 0, 0));
    Vector3 side = glm::cross(along, glm::normalize(eye - p));
    // Seen straight along its direction the ribbon has no sideways vector, so a fixed one stands
    // in.
    if (glm::length(side) < 1e-5f) side = {1, 0, 0};
    side = glm::normalize(side);
    // 0 at the newest point (the head), 1 at the end of the trail's life.
    const float age = float(std::clamp((now - points_[i].born) / std::max(1e-3f, time), 0.0, 1.0));
    // With the default settings, a point 0.1 s old has age 0.25 and width 0.3 - 0.3 * 0.25 =
    // 0.225.
    const float width = startWidth + (endWidth - startWidth) * age;
    const Color c = Color::Lerp(startColor, endColor, age);
    const Color32 c32 = Color32::From({c.r * tint.r, c.g * tint.g, c.b * tint.b, c.a * tint.a});
    const Vector3 l = p - side * (width * 0.5f), r = p + side * (width * 0.5f);
    if (i > 0) {
      const Vector3 corners[4] = {prevL, prevR, r, l};
      const Vector2 uvs[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
      // One colour per segment: the average of its two ends.
      out.AddQuad(corners, uvs,
                  Color32{uint8_t((prevC.r + c32.r) / 2), uint8_t((prevC.g + c32.g) / 2),
                          uint8_t((prevC.b + c32.b) / 2), uint8_t((prevC.a + c32.a) / 2)});
    }
    prevL = l;
    prevR = r;
    prevC = c32;
  }
}

}  // namespace zv
