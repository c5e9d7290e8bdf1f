/*
 * Files a renderer with the render world while it is enabled, passes on its changes, and derives
 * its world box from the mesh its subclass describes.
 */
#include "engine/render/BatchedRenderer.h"

#include "engine/core/GameObject.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderWorld.h"

namespace zv {

void BatchedRenderer::OnEnable() { RenderWorld::Current().AddBatched(this); }

void BatchedRenderer::OnDisable() {
  if (RenderWorld* w = RenderWorld::Existing()) w->RemoveBatched(this);
}

void BatchedRenderer::MarkChanged() {
  // Without a slot the world holds no entry to refresh.
  if (slot_ == kNoSlot) return;
  if (RenderWorld* w = RenderWorld::Existing()) w->MarkBatchedChanged(this);
}

Bounds BatchedRenderer::bounds() const {
  InstanceSource s;
  // With nothing to draw, the box shrinks to a point at the object's position.
  if (!Describe(s) || !s.mesh) return {transform()->position(), {0, 0, 0}};
  return s.mesh->bounds().Transformed(transform()->localToWorldMatrix() * s.local);
}

}  // namespace zv
