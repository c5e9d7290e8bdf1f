/*
 * Computes an element's rectangle from its parent's and keeps its anchored position and the
 * Transform's local position in step. Sync compares the local position with the last one written:
 * a difference means outside code moved the element, so the anchored position is recomputed;
 * otherwise a changed reference point moves the element. Setters call Sync before touching a
 * field, so a pending outside move is taken in first.
 */
#include "engine/ui/RectTransform.h"

#include "engine/core/GameObject.h"

namespace zv {

RectTransform* RectTransform::parentRect() const {
  const Transform* p = transform()->parent();
  return p ? p->gameObject()->GetComponent<RectTransform>() : nullptr;
}

Rect RectTransform::rect() const {
  Vector2 size = sizeDelta_;
  if (const RectTransform* p = parentRect()) size += p->rect().size() * (anchorMax_ - anchorMin_);
  return {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

Vector2 RectTransform::ReferencePoint() const {
  const RectTransform* p = parentRect();
  if (!p) return {0, 0};
  const Rect pr = p->rect();
  const Vector2 lo = Vector2(pr.x, pr.y) + pr.size() * anchorMin_;
  const Vector2 hi = Vector2(pr.x, pr.y) + pr.size() * anchorMax_;
  return lo + (hi - lo) * pivot_;
}

void RectTransform::Sync() const {
  if (const RectTransform* p = parentRect()) p->Sync();
  SyncBelowSyncedParent();
}

void RectTransform::SyncBelowSyncedParent() const {
  const Vector3 local = transform()->localPosition();
  const Vector2 ref = ReferencePoint();
  if (!synced_ || local != written_) {
    // First sight, or moved through the transform: the local position wins.
    anchored_ = Vector2(local) - ref;
    reference_ = ref;
    written_ = local;
    synced_ = true;
  } else if (ref != reference_) {
    // The parent's rectangle (or the anchors) changed: keep the anchored position.
    reference_ = ref;
    // Uses the new reference_ with the old anchored_, so the order of these two lines matters.
    Apply();
  }
}

void RectTransform::Apply() const {
  const Vector3 local(reference_ + anchored_, transform()->localPosition().z);
  // Recorded so that the next Sync does not take this write for an outside move.
  written_ = local;
  transform()->SetLocalPosition(local);
}

Vector2 RectTransform::anchoredPosition() const {
  Sync();
  return anchored_;
}

void RectTransform::SetAnchoredPosition(Vector2 p) {
  Sync();
  anchored_ = p;
  Apply();
}

void RectTransform::SetAnchorMin(Vector2 v) { SetAnchors(v, anchorMax_); }
void RectTransform::SetAnchorMax(Vector2 v) { SetAnchors(anchorMin_, v); }

void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
  Sync();
  anchorMin_ = min;
  anchorMax_ = max;
  // The anchors have shifted the reference point, so this second call moves the element while its
  // anchored position stays the same.
  Sync();
}

void RectTransform::SetPivot(Vector2 v) {
  Sync();
  pivot_ = v;
  Sync();
}

void RectTransform::SetSizeDelta(Vector2 v) {
  Sync();
  sizeDelta_ = v;
  Sync();
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
  const int i = axis == Axis::Horizontal ? 0 : 1;
  float parentSize = 0;
  if (const RectTransform* p = parentRect()) parentSize = p->rect().size()[i];
  Vector2 d = sizeDelta_;
  // Takes off what the anchors already give: size 300 in a parent 800 wide with anchors 0 and 1
  // needs a sizeDelta of -500.
  d[i] = size - parentSize * (anchorMax_[i] - anchorMin_[i]);
  SetSizeDelta(d);
}

void RectTransform::GetWorldCorners(Vector3 (&corners)[4]) const {
  Sync();
  const Rect r = rect();
  const Matrix4& m = transform()->localToWorldMatrix();
  const Vector2 pts[4] = {{r.xMin(), r.yMin()}, {r.xMin(), r.yMax()}, {r.xMax(), r.yMax()}, {r.xMax(), r.yMin()}};
  for (int i = 0; i < 4; ++i) corners[i] = Vector3(m * Vector4(pts[i], 0, 1));
}

}  // namespace zv
