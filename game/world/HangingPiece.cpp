#include "game/world/HangingPiece.h"

#include <algorithm>

#include "engine/core/Transform.h"

namespace zv {

void StretchDownTo(Transform& piece, float bottomY) {
  constexpr float kSliver = 0.05f;  // units; a zero scale would make the piece's matrix singular
  const float length = std::max(piece.position().y - bottomY, kSliver);
  const float parentScale = piece.parent() ? piece.parent()->lossyScale().y : 1.f;
  Vector3 scale = piece.localScale();
  scale.y = length / (parentScale != 0.f ? parentScale : 1.f);
  piece.SetLocalScale(scale);
}

}  // namespace zv
