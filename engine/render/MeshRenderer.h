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

  // Where the mesh is drawn in the object's own space: a look only (a stone
  // set into the rock it lies in), colliders and children do not follow.
  // Identity by default.
  const Matrix4& drawTransform() const { return drawTransform_; }
  void SetDrawTransform(const Matrix4& local);
  // The part of the material's texture this renderer shows, (u, v, width,
  // height): one picture of an atlas, per renderer, without breaking the batch.
  const Vector4& uvRect() const { return uvRect_; }
  void SetUvRect(const Vector4& rect);

 private:
  Matrix4 drawTransform_{1.f};
  Vector4 uvRect_{0, 0, 1, 1};
};

}  // namespace zv
