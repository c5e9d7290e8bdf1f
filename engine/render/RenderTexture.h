#pragma once
// An off-screen colour target with a depth buffer that a camera can render into
// and a UI picture (RawImage) can show. The renderer makes its GPU side when a
// camera first draws into it; until then (and in headless runs) it is plain data.
#include <memory>

#include "engine/render/Texture.h"

namespace zv {

class RenderTexture : public Texture {
 public:
  RenderTexture(int width, int height, int depthBits) : Texture(width, height), depthBits_(depthBits) {}

  // A target of the given size in the platform's default colour format. Kept
  // alive by the returned pointer; "temporary" targets are never pooled here.
  static std::shared_ptr<RenderTexture> GetTemporary(int width, int height, int depthBits = 24) {
    return std::make_shared<RenderTexture>(width, height, depthBits);
  }

  // Bits of the depth buffer (0: none).
  int depthBits() const { return depthBits_; }

 private:
  int depthBits_;
};

}  // namespace zv
