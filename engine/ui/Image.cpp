#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>

namespace zv {
namespace {
constexpr float kPi = 3.14159265358979f;

Vector3 At(const Matrix4& m, float x, float y) { return Vector3(m * Vector4(x, y, 0, 1)); }

// Texture coordinates of a point of `r`, for a sprite whose uv rectangle is `uv`.
Vector2 UvOf(const Rect& r, const Vector4& uv, Vector2 p) {
  const float u = r.width != 0 ? (p.x - r.x) / r.width : 0, v = r.height != 0 ? (p.y - r.y) / r.height : 0;
  return {uv.x + u * uv.z, uv.y + v * uv.w};
}

void Quad(UiDrawData& out, const Matrix4& m, const Rect& r, const Vector4& uv, Color32 c) {
  const Vector3 corners[4] = {At(m, r.xMin(), r.yMin()), At(m, r.xMax(), r.yMin()), At(m, r.xMax(), r.yMax()),
                              At(m, r.xMin(), r.yMax())};
  const Vector2 uvs[4] = {{uv.x, uv.y}, {uv.x + uv.z, uv.y}, {uv.x + uv.z, uv.y + uv.w}, {uv.x, uv.y + uv.w}};
  out.AddQuad(corners, uvs, c);
}

// The point where a ray from the centre of `r` at `angle` (radians, 0 = +y,
// clockwise) leaves the rectangle.
Vector2 EdgePoint(const Rect& r, float angle) {
  const Vector2 c = r.center(), h = r.size() * 0.5f;
  const Vector2 d{std::sin(angle), std::cos(angle)};
  const float tx = std::abs(d.x) > 1e-6f ? h.x / std::abs(d.x) : 1e30f;
  const float ty = std::abs(d.y) > 1e-6f ? h.y / std::abs(d.y) : 1e30f;
  return c + d * std::min(tx, ty);
}
}  // namespace

void Image::SetFillAmount(float v) { fillAmount_ = std::clamp(v, 0.f, 1.f); }

void Image::SetNativeSize() {
  if (!sprite_) return;
  if (RectTransform* rt = rectTransform()) {
    rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, sprite_->rect().width);
    rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, sprite_->rect().height);
  }
}

void Image::Populate(UiDrawData& out, const Matrix4& toWorld, float alpha) {
  const RectTransform* rt = rectTransform();
  if (!rt) return;
  Rect r = rt->rect();
  const Color32 c = DrawColor(alpha);
  if (c.a == 0) return;
  if (preserveAspect && sprite_ && sprite_->rect().height > 0 && r.height > 0) {
    const float want = sprite_->rect().width / sprite_->rect().height;
    if (r.width / r.height > want) {
      const float w = r.height * want;
      r.x += (r.width - w) * rt->pivot().x;
      r.width = w;
    } else {
      const float h = r.width / want;
      r.y += (r.height - h) * rt->pivot().y;
      r.height = h;
    }
  }
  out.UseTexture(sprite_ ? sprite_->texture().get() : nullptr);
  switch (type) {
    case Type::Simple:
      Simple(out, toWorld, r, c);
      break;
    case Type::Sliced:
      Sliced(out, toWorld, r, c);
      break;
    case Type::Filled:
      Filled(out, toWorld, r, c);
      break;
  }
}

void Image::Simple(UiDrawData& out, const Matrix4& m, Rect r, Color32 c) const {
  Quad(out, m, r, sprite_ ? sprite_->uvRect() : Vector4(0, 0, 1, 1), c);
}

void Image::Sliced(UiDrawData& out, const Matrix4& m, Rect r, Color32 c) const {
  if (!sprite_ || sprite_->border() == Vector4(0, 0, 0, 0)) return Simple(out, m, r, c);
  // Borders in pixels of the sprite become the same number of canvas units
  // (at 100 pixels per unit), shrunk when the rectangle is too small for them.
  const Vector4 b = sprite_->border() * (100.f / sprite_->pixelsPerUnit());
  const float sx = std::min(1.f, r.width / std::max(1e-6f, b.x + b.z));
  const float sy = std::min(1.f, r.height / std::max(1e-6f, b.y + b.w));
  const float xs[4] = {r.xMin(), r.xMin() + b.x * sx, r.xMax() - b.z * sx, r.xMax()};
  const float ys[4] = {r.yMin(), r.yMin() + b.y * sy, r.yMax() - b.w * sy, r.yMax()};
  const Vector4 uv = sprite_->uvRect();
  const Rect tex = sprite_->rect();
  const float tw = float(sprite_->texture()->width()), th = float(sprite_->texture()->height());
  const Vector4 pb = sprite_->border();
  const float us[4] = {uv.x, (tex.x + pb.x) / tw, (tex.xMax() - pb.z) / tw, uv.x + uv.z};
  const float vs[4] = {uv.y, (tex.y + pb.y) / th, (tex.yMax() - pb.w) / th, uv.y + uv.w};
  for (int j = 0; j < 3; ++j)
    for (int i = 0; i < 3; ++i) {
      if (xs[i + 1] <= xs[i] || ys[j + 1] <= ys[j]) continue;
      Quad(out, m, {xs[i], ys[j], xs[i + 1] - xs[i], ys[j + 1] - ys[j]},
           {us[i], vs[j], us[i + 1] - us[i], vs[j + 1] - vs[j]}, c);
    }
}

void Image::Filled(UiDrawData& out, const Matrix4& m, Rect r, Color32 c) const {
  const float f = fillAmount_;
  if (f <= 0.f) return;
  const Vector4 uv = sprite_ ? sprite_->uvRect() : Vector4(0, 0, 1, 1);
  if (fillMethod != FillMethod::Radial360) {
    // A bar: cut the rectangle (and its texture) at the fill.
    Rect part = r;
    if (fillMethod == FillMethod::Horizontal) {
      part.width = r.width * f;
      if (fillOrigin == 1) part.x = r.xMax() - part.width;
    } else {
      part.height = r.height * f;
      if (fillOrigin == 1) part.y = r.yMax() - part.height;
    }
    const Vector2 a = UvOf(r, uv, {part.xMin(), part.yMin()}), b = UvOf(r, uv, {part.xMax(), part.yMax()});
    Quad(out, m, part, {a.x, a.y, b.x - a.x, b.y - a.y}, c);
    return;
  }
  if (f >= 1.f) return Quad(out, m, r, uv, c);
  // Radial: a fan from the centre through the edge of the unit square, from
  // the start direction round by f of a full turn, passing each corner on the
  // way; then stretched onto the rectangle (so the shown share is f of it).
  static constexpr float kStart[4] = {kPi, kPi / 2, 0, -kPi / 2};  // bottom, right, top, left
  const float start = kStart[std::clamp(fillOrigin, 0, 3)];
  const float dir = fillClockwise ? 1.f : -1.f;
  const float sweep = f * 2 * kPi;
  const Rect unit{0, 0, 1, 1};
  Vector3 pts[8];
  Vector2 uvs[8];
  size_t n = 0;
  auto add = [&](Vector2 q) {
    const Vector2 p{r.x + q.x * r.width, r.y + q.y * r.height};
    pts[n] = At(m, p.x, p.y);
    uvs[n] = UvOf(r, uv, p);
    ++n;
  };
  add({0.5f, 0.5f});
  add(EdgePoint(unit, start));
  float passed[4];
  size_t k = 0;
  for (float corner : {kPi / 4, 3 * kPi / 4, 5 * kPi / 4, 7 * kPi / 4}) {
    float rel = dir > 0 ? corner - start : start - corner;  // how far round from the start
    rel = std::fmod(rel + 4 * kPi, 2 * kPi);
    if (rel > 1e-5f && rel < sweep) passed[k++] = rel;
  }
  for (size_t i = 1; i < k; ++i)  // at most four: a plain insertion sort
    for (size_t j = i; j > 0 && passed[j] < passed[j - 1]; --j) std::swap(passed[j], passed[j - 1]);
  for (size_t i = 0; i < k; ++i) add(EdgePoint(unit, start + dir * passed[i]));
  add(EdgePoint(unit, start + dir * sweep));
  out.AddFan(pts, uvs, n, c);
}

}  // namespace zv
