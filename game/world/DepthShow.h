#pragma once
// DepthShow: the depth label that stands every tenth layer down the hole.
#include "engine/core/Component.h"
#include "engine/render/TextMesh.h"

namespace zv {

class DepthShow : public Component {
 public:
  Ref<TextMesh> depth;  // shows the layer number
};

}  // namespace zv
