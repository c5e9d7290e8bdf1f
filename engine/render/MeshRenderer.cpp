/*
 * Links an object's mesh to batched drawing: SetMesh and the two setters report changes through
 * MarkChanged, and Describe hands over what one instance needs.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/core/GameObject.h"
#include "engine/render/MeshFilter.h"

namespace zv {

void MeshFilter::SetMesh(std::shared_ptr<const Mesh> mesh) {
  mesh_ = std::move(mesh);
  if (gameObject())
    if (auto* r = gameObject()->GetComponent<MeshRenderer>()) r->OnMeshChanged();
}

bool MeshRenderer::Describe(InstanceSource& out) const {
  const MeshFilter* f = gameObject()->GetComponent<MeshFilter>();
  // False, with out left untouched, when there is no filter, no mesh or no triangle to draw.
  if (!f || !f->mesh() || f->mesh()->indices.empty()) return false;
  out.mesh = f->mesh().get();
  out.material = &drawMaterial();
  out.local = drawTransform_;
  out.uvRect = uvRect_;
  return true;
}

void MeshRenderer::SetDrawTransform(const Matrix4& local) {
  if (local == drawTransform_) return;
  drawTransform_ = local;
  MarkChanged();
}

void MeshRenderer::SetUvRect(const Vector4& rect) {
  if (rect == uvRect_) return;
  uvRect_ = rect;
  MarkChanged();
}

}  // namespace zv
