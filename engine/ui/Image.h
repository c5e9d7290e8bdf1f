#pragma once
// Image: a sprite in an interface rectangle, simple (stretched), sliced (nine
// pieces: corners keep their size, edges and middle stretch) or filled (a part
// of it shown: a bar filled from one side, or a clock-like radial fill). The
// fill amount runs 0..1. Without a sprite it is a plain coloured rectangle.
#include <memory>

#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

namespace zv {

class Image : public Graphic {
 public:
  enum class Type { Simple, Sliced, Filled };
  enum class FillMethod { Horizontal, Vertical, Radial360 };

  Image() = default;
  Image(const Image&) = default;

  const std::shared_ptr<Sprite>& sprite() const { return sprite_; }
  void SetSprite(std::shared_ptr<Sprite> s) { sprite_ = std::move(s); }
  Type type = Type::Simple;
  FillMethod fillMethod = FillMethod::Horizontal;
  // Where the fill starts. Horizontal: 0 left, 1 right. Vertical: 0 bottom,
  // 1 top. Radial360: 0 bottom, 1 right, 2 top, 3 left.
  int fillOrigin = 0;
  bool fillClockwise = true;
  bool preserveAspect = false;
  float fillAmount() const { return fillAmount_; }
  // Clamped to 0..1.
  void SetFillAmount(float v);
  // Makes the rectangle the sprite's size in pixels.
  void SetNativeSize();

  void Populate(UiDrawData& out, const Matrix4& toWorld, float alpha) override;

 private:
  void Simple(UiDrawData& out, const Matrix4& m, Rect r, Color32 c) const;
  void Sliced(UiDrawData& out, const Matrix4& m, Rect r, Color32 c) const;
  void Filled(UiDrawData& out, const Matrix4& m, Rect r, Color32 c) const;

  std::shared_ptr<Sprite> sprite_;
  float fillAmount_ = 1.f;
};

}  // namespace zv
