#include "engine/render/Mesh.h"

#include <atomic>

namespace zv {
namespace {
std::atomic<uint64_t> g_nextMeshUid{1};
}

Mesh::Mesh() : uid_(g_nextMeshUid++) {}

Mesh::Mesh(const Mesh& other)
    : name(other.name),
      vertices(other.vertices),
      indices(other.indices),
      bounds_(other.bounds_),
      uid_(g_nextMeshUid++) {}

void Mesh::RecalculateBounds() {
  if (vertices.empty()) {
    bounds_ = {};
    return;
  }
  Vector3 lo = vertices[0].position, hi = lo;
  for (const MeshVertex& v : vertices) {
    lo = glm::min(lo, v.position);
    hi = glm::max(hi, v.position);
  }
  bounds_ = Bounds::FromMinMax(lo, hi);
}

void Mesh::MarkChanged() {
  RecalculateBounds();
  ++version_;
}

}  // namespace zv
