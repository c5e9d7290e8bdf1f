#pragma once
// SignBoard: a board or a painted name in the world that must stay readable
// (the depth sign, a stall's name, the depth on the hole's wall). The tags
// that float over characters on the screen keep off the boards in view.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/MathTypes.h"
#include "engine/render/Sprite.h"

namespace zv {

class Camera;

class SignBoard : public Component {
 public:
  Vector3 size{1, 1, 0.1f};  // the board's extent in its object's space, centred on the object

  void OnEnable() override;
  void OnDisable() override;

  // The boards enabled now, in any land.
  static const std::vector<SignBoard*>& All();
  // The board's rectangle on the screen under `cam` (pixels, origin bottom-left);
  // empty when any of it is behind the camera.
  Rect ScreenRect(const Camera& cam) const;
};

}  // namespace zv
