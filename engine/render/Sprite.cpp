/*
 * Builds sprites from a texture and a pixel rectangle, and turns that rectangle into texture
 * coordinates. Both Create forms put the white texture in place of a null one, so uvRect can read
 * a size.
 */
#include "engine/render/Sprite.h"

#include <algorithm>

namespace zv {

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture2D> texture, Rect rect, Vector2 pivot,
                                       float pixelsPerUnit, Vector4 border) {
  auto s = std::make_shared<Sprite>();
  s->texture_ = texture ? std::move(texture) : Texture2D::whiteTexture();
  s->rect_ = rect;
  s->pivot_ = pivot;
  // The lower limit keeps worldSize from dividing by zero or a negative number.
  s->pixelsPerUnit_ = std::max(pixelsPerUnit, 1e-3f);
  s->border_ = border;
  return s;
}

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture2D> texture, Vector4 border) {
  if (!texture) texture = Texture2D::whiteTexture();
  const Rect whole{0, 0, float(texture->width()), float(texture->height())};
  return Create(std::move(texture), whole, {0.5f, 0.5f}, 100.f, border);
}

Vector4 Sprite::uvRect() const {
  const float w = float(texture_->width()), h = float(texture_->height());
  // A rect of (64, 0, 32, 32) in a 128 x 64 texture gives (0.5, 0, 0.25, 0.5).
  return {rect_.x / w, rect_.y / h, rect_.width / w, rect_.height / h};
}

}  // namespace zv
