#pragma once
// RawImage: any texture in an interface rectangle (a camera's render target
// showing a statue or a pet), with the part of it to show as a uv rectangle.
#include <memory>

#include "engine/render/Texture.h"
#include "engine/ui/Graphic.h"

namespace zv {

class RawImage : public Graphic {
 public:
  const std::shared_ptr<Texture>& texture() const { return texture_; }
  void SetTexture(std::shared_ptr<Texture> t) { texture_ = std::move(t); }
  // The part of the texture shown, in 0..1 texture coordinates.
  Rect uvRect{0, 0, 1, 1};

  void Populate(UiDrawData& out, const Matrix4& toWorld, float alpha) override;

 private:
  std::shared_ptr<Texture> texture_;
};

}  // namespace zv
