#pragma once
// SpriteRenderer: a sprite standing in the world (icons over sites, the ring of
// an unlock pad), in the object's x-y plane facing -z, sized by the sprite's
// pixels per unit. Its material may be any (the ring shader reads the sprite
// as its texture); without one it uses the plain sprite material.
#include <memory>

#include "engine/render/BatchedRenderer.h"
#include "engine/render/Sprite.h"

namespace zv {

class SpriteRenderer : public BatchedRenderer {
 public:
  const std::shared_ptr<Sprite>& sprite() const { return sprite_; }
  void SetSprite(std::shared_ptr<Sprite> sprite);
  Color color() const { return color_; }
  void SetColor(const Color& c);
  bool flipX() const { return flipX_; }
  void SetFlipX(bool flip);

  bool Describe(InstanceSource& out) const override;

 protected:
  const Material& defaultMaterial() const override { return *Material::DefaultSprite(); }

 private:
  std::shared_ptr<Sprite> sprite_;
  Color color_{1, 1, 1, 1};
  bool flipX_ = false;
};

}  // namespace zv
