/*
 * Draws one textured quad over the element's rectangle, or nothing when it has no rectangle or is
 * fully faded.
 */
#include "engine/ui/RawImage.h"

namespace zv {

void RawImage::Populate(UiDrawData& out, const Matrix4& m, float alpha) {
  const RectTransform* rt = rectTransform();
  if (!rt) return;
  const Color32 c = DrawColor(alpha);
  if (c.a == 0) return;
  const Rect r = rt->rect();
  auto at = [&](float x, float y) { return Vector3(m * Vector4(x, y, 0, 1)); };
  const Vector3 corners[4] = {at(r.xMin(), r.yMin()), at(r.xMax(), r.yMin()), at(r.xMax(), r.yMax()),
                              at(r.xMin(), r.yMax())};
  const Rect& u = uvRect;
  // Same order as corners, counter-clockwise from the minimum corner, because the two arrays are
  // paired by index.
  const Vector2 uvs[4] = {{u.xMin(), u.yMin()}, {u.xMax(), u.yMin()}, {u.xMax(), u.yMax()}, {u.xMin(), u.yMax()}};
  out.UseTexture(texture_.get());
  out.AddQuad(corners, uvs, c);
}

}  // namespace zv
