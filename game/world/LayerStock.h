#pragma once
// LayerStock: tops a land's stock of layers up a few layers a frame. The land
// switches it on when a finished layer leaves the stock short and it switches
// itself off once the stock is full again, so the frame that finishes a layer
// never makes the next 26 layers at once, and no frame pays for it otherwise.
#include "engine/core/Component.h"

namespace zv {

class Land;

class LayerStock : public Component {
 public:
  // Layers made a frame: 26 owed layers are made within 13 frames, far sooner
  // than the 54 layers still in stock can be dug.
  static constexpr int kLayersPerFrame = 2;

  Ref<Land> land;

  void Update() override;
};

}  // namespace zv
