/*
 * Turns a sprite, colour and flip into one textured quad instance. The setters call MarkChanged,
 * and Describe supplies the new state when it is next read.
 */
#include "engine/render/SpriteRenderer.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/Primitives.h"

namespace zv {

void SpriteRenderer::SetSprite(std::shared_ptr<Sprite> sprite) {
  sprite_ = std::move(sprite);
  MarkChanged();
}

void SpriteRenderer::SetColor(const Color& c) {
  if (c == color_) return;
  color_ = c;
  MarkChanged();
}

void SpriteRenderer::SetFlipX(bool flip) {
  flipX_ = flip;
  MarkChanged();
}

bool SpriteRenderer::Describe(InstanceSource& out) const {
  // Without a sprite the renderer keeps its slot in RenderWorld but gets no batch.
  if (!sprite_) return false;
  out.mesh = Primitives::Get(PrimitiveType::Quad).get();
  out.material = &drawMaterial();
  out.texture = sprite_->texture().get();
  const Vector2 size = sprite_->worldSize();
  // Puts the pivot at the object's origin: pivot (0.5, 0) with size (2, 1) moves the quad up by
  // 0.5. The scale applies before the translation, so a flip leaves this offset alone.
  const Vector2 offset = (Vector2(0.5f, 0.5f) - sprite_->pivot()) * size;
  out.local =
      glm::scale(glm::translate(Matrix4(1.f), Vector3(offset, 0)), Vector3(flipX_ ? -size.x : size.x, size.y, 1));
  out.color = color_;
  out.uvRect = sprite_->uvRect();
  return true;
}

}  // namespace zv
