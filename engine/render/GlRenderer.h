#pragma once
// GlRenderer: draws the render world with OpenGL ES 3.0 at the render stage of
// each frame: every camera (render targets first, then by depth), each with
// its sky, opaque batches, blended batches, particles, trails, world text and
// the canvases it owns; then the overlay canvases. It needs a current GLES 3.0
// context (the window makes one); headless runs without a picture have none.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/RuntimeSystem.h"
#include "engine/render/RenderWorld.h"

namespace zv {

class GlRenderer : public RuntimeSystem {
 public:
  GlRenderer();
  ~GlRenderer() override;

  // False when the GL programs could not be built (the log says why).
  bool ok() const;
  // Draw at every frame's render stage (windowed play). Off, frames are drawn
  // only by DrawFrame (a headless screenshot draws just the last one).
  void SetDrawEveryFrame(bool on) { drawEveryFrame_ = on; }

  void Render() override;
  // The GL context was lost and a new one is current: every GL name is
  // forgotten, the programs are built again, and meshes and textures upload
  // again from their CPU copies as they are next drawn.
  void OnGraphicsContextReset() override;
  // Frees the GPU copies the last frame did not use.
  void OnLowMemory() override;
  // Draws the current state of the world into the window's framebuffer now.
  void DrawFrame();
  // The window's framebuffer as RGBA rows from the top (what a PNG wants).
  bool ReadPixels(int& width, int& height, std::vector<uint8_t>& rgba) const;
  // Waits until the GPU has done everything drawn so far (benchmarks).
  void Finish() const;
  // What the last drawn frame cost.
  const RenderStats& stats() const { return stats_; }

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
  bool drawEveryFrame_ = true;
  RenderStats stats_;
};

}  // namespace zv
