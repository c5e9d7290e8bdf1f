#pragma once
// BatchedRenderer: a renderer drawn as one instance of a shared mesh (mesh
// renderers and sprite renderers). While enabled it owns a slot in the render
// world's flat arrays, where the per-frame culling and instancing read it
// without touching the object again unless it moved or changed.
#include <cstdint>

#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"

namespace zv {

class Mesh;

// What one batched renderer contributes to a frame.
struct InstanceSource {
  const Mesh* mesh = nullptr;
  const Material* material = nullptr;
  const Texture* texture = nullptr;  // replaces the material's main texture (sprites); may be null
  Matrix4 local{1.f};                // placed in the object's space before its world matrix
  Color color{1, 1, 1, 1};           // multiplies the material colour
  Vector4 uvRect{0, 0, 1, 1};        // (u, v, width, height) of the texture used
};

class BatchedRenderer : public Renderer {
 public:
  BatchedRenderer() = default;
  BatchedRenderer(const BatchedRenderer& other) : Renderer(other) {}

  void OnEnable() override;
  void OnDisable() override;
  Bounds bounds() const override;

  // Fills what this renderer draws; false when there is nothing to draw.
  virtual bool Describe(InstanceSource& out) const = 0;

 protected:
  void OnMaterialChanged() override { MarkChanged(); }
  // Tells the render world to read Describe again before the next frame.
  void MarkChanged();

 private:
  static constexpr uint32_t kNoSlot = ~0u;
  friend class RenderWorld;
  uint32_t slot_ = kNoSlot;  // not copied: a copy files itself when enabled
};

}  // namespace zv
