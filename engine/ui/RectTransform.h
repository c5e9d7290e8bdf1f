#pragma once
// RectTransform: the rectangle of an interface element inside its parent's
// rectangle: anchors (0..1 of the parent's size) where its corners are pinned,
// a pivot (0..1 of its own size) that its position and rotation refer to, a size
// beyond the anchors (sizeDelta) and a position of the pivot relative to the
// anchors (anchoredPosition). It drives the object's Transform: the local
// position is the anchored position placed in the parent's rectangle, so
// tweens and code may move either. When the parent's rectangle changes (the
// screen is resized), the anchored position is kept and the element follows.
#include "engine/core/Component.h"
#include "engine/core/MathTypes.h"
#include "engine/render/Sprite.h"

namespace zv {

class RectTransform final : public Component {
 public:
  enum class Axis { Horizontal, Vertical };

  Vector2 anchorMin() const { return anchorMin_; }
  void SetAnchorMin(Vector2 v);
  Vector2 anchorMax() const { return anchorMax_; }
  void SetAnchorMax(Vector2 v);
  // Both anchors at once (a stretched element: {0, 0} and {1, 1}).
  void SetAnchors(Vector2 min, Vector2 max);
  Vector2 pivot() const { return pivot_; }
  void SetPivot(Vector2 v);
  Vector2 sizeDelta() const { return sizeDelta_; }
  void SetSizeDelta(Vector2 v);
  Vector2 anchoredPosition() const;
  void SetAnchoredPosition(Vector2 p);
  // Sets the size along one axis, whatever the anchors.
  void SetSizeWithCurrentAnchors(Axis axis, float size);

  // The rectangle in the element's own space, relative to its pivot.
  Rect rect() const;
  // World corners: bottom-left, top-left, top-right, bottom-right.
  void GetWorldCorners(Vector3 (&corners)[4]) const;

  // Brings the local position up to date with the anchors and the parent's
  // rectangle (parents first). The canvas does this every frame; queries do it too.
  void Sync() const;
  // The same for an element whose parents are already up to date this frame
  // (a walk down the tree from its root), without going up again.
  void SyncBelowSyncedParent() const;

  // The parent's RectTransform, or null.
  RectTransform* parentRect() const;

 private:
  Vector2 ReferencePoint() const;
  void Apply() const;

  Vector2 anchorMin_{0.5f, 0.5f}, anchorMax_{0.5f, 0.5f};
  Vector2 pivot_{0.5f, 0.5f};
  Vector2 sizeDelta_{100, 100};
  // What was last written to the transform, to tell who moved it last.
  mutable Vector2 anchored_{0, 0};
  mutable Vector2 reference_{0, 0};
  mutable Vector3 written_{0, 0, 0};
  mutable bool synced_ = false;
};

}  // namespace zv
