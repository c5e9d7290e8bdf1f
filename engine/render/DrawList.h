#pragma once
// DrawList: what one camera draws this frame, as instanced batches. Building it
// culls the render world's batched renderers against the camera's view volume
// and groups those in view by mesh, texture and the look of their material:
// materials alike but for their names draw together, and so do materials that
// differ only in base colour where the shader multiplies it with the
// instance's colour (the colour then travels in the instances). The number of
// draw calls follows the meshes and shaders on screen, not how many objects,
// colours or material copies exist. Plain CPU
// work (tests and the benchmark build lists without GL).
#include <vector>

#include "engine/render/Frustum.h"
#include "engine/render/RenderWorld.h"

namespace zv {

class Camera;

struct DrawBatch {
  BatchKey key;
  uint32_t firstInstance = 0;
  uint32_t instanceCount = 0;
  float distance = 0;  // from the camera to the farthest instance (transparent sorting)
  // The material's base colour is in each instance's colour (renderers whose
  // materials differ only in base colour share the call): draw with white.
  bool colorInInstances = false;
};

struct DrawList {
  std::vector<InstanceData> instances;
  std::vector<DrawBatch> opaque;       // in batch order (grouped by shader by the renderer)
  std::vector<DrawBatch> transparent;  // far to near
  size_t consideredRenderers = 0;

  void Clear() {
    instances.clear();
    opaque.clear();
    transparent.clear();
    consideredRenderers = 0;
  }
};

class DrawListBuilder {
 public:
  // Culls `world` (already refreshed) for a view and appends its batches to `out`.
  // Only renderers on layers in `layerMask` are drawn.
  void Build(const RenderWorld& world, const Matrix4& viewProj, const Vector3& eye, uint32_t layerMask, DrawList& out);
  // Appends ready-made instances (particles) as one batch of their own.
  static void AddDynamic(const BatchKey& key, const InstanceData* instances, size_t count, float distance,
                         DrawList& out);
  // Orders the transparent batches far to near; call once everything is in.
  static void SortTransparent(DrawList& out);

 private:
  std::vector<uint32_t> counts_;
  std::vector<uint32_t> visible_;
  std::vector<float> farthest_;
  std::vector<int32_t> listIndex_;
  std::vector<uint32_t> group_;    // per batch in view: the batch it is drawn with
  std::vector<uint32_t> leaders_;  // batches in view that others join
  std::vector<Vector4> tint_;      // per batch in view: its material's base colour, for its instances
};

}  // namespace zv
