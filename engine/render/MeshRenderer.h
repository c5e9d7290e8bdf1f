#pragma once
// MeshRenderer: draws the mesh of the object's MeshFilter with its material.
// Thousands of them cost one instanced draw per mesh and material on screen.
#include "engine/render/BatchedRenderer.h"

namespace zv {

class MeshRenderer : public BatchedRenderer {
 public:
  bool Describe(InstanceSource& out) const override;
  // Called by the MeshFilter when its mesh changes.
  void OnMeshChanged() { MarkChanged(); }
};

}  // namespace zv
