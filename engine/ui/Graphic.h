#pragma once
// Graphic: the base of every visible interface element (images, raw images,
// text). It has a colour, may catch the pointer (raycastTarget) and fills its
// triangles into the canvas' draw data. Geometry is plain CPU work, so hit
// tests and fill shapes are the same in headless runs.
#include "engine/core/Component.h"
#include "engine/render/CanvasSource.h"
#include "engine/ui/RectTransform.h"

namespace zv {

class Canvas;

class Graphic : public Component {
 public:
  Graphic() = default;
  Graphic(const Graphic& o) : Component(o), raycastTarget(o.raycastTarget), color_(o.color_) {}

  Color color() const { return color_; }
  void SetColor(const Color& c) { color_ = c; }
  // Whether taps on this element stop here (and count as "over the interface").
  bool raycastTarget = true;

  RectTransform* rectTransform() const;
  // The canvas this element is drawn on (the nearest one above it), or null.
  Canvas* canvas() const;

  // Appends this element's triangles; `toWorld` places its rectangle's space,
  // `alpha` is the fade of the groups above it.
  virtual void Populate(UiDrawData& out, const Matrix4& toWorld, float alpha) = 0;

  // A second colour multiplied in by a button's pressed and disabled looks.
  Color tint() const { return tint_; }
  void SetTint(const Color& c) { tint_ = c; }

 protected:
  // The colour to draw with: colour x tint, alpha faded.
  Color32 DrawColor(float alpha) const;

 private:
  Color color_{1, 1, 1, 1};
  Color tint_{1, 1, 1, 1};
};

}  // namespace zv
