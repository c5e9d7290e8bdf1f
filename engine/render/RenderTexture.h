#pragma once
// An off-screen colour target with a depth buffer that a camera can render into
// and a UI picture can show. The renderer makes its GPU side when first drawn.
#include <cstdint>
#include <memory>

namespace zv {

class RenderTexture {
 public:
  RenderTexture(int width, int height, int depthBits) : width_(width), height_(height), depthBits_(depthBits) {}
  virtual ~RenderTexture() = default;

  // A target of the given size in the platform's default colour format. Kept
  // alive by the returned pointer; "temporary" targets are never pooled here.
  static std::shared_ptr<RenderTexture> GetTemporary(int width, int height, int depthBits = 24) {
    return std::make_shared<RenderTexture>(width, height, depthBits);
  }

  int width() const { return width_; }
  int height() const { return height_; }
  int depthBits() const { return depthBits_; }

  // Renderer-owned GPU objects (0 until the renderer makes them).
  uint32_t glFramebuffer = 0;
  uint32_t glColorTexture = 0;
  uint32_t glDepthBuffer = 0;

 private:
  int width_, height_, depthBits_;
};

}  // namespace zv
