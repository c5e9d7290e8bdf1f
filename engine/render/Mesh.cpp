/*
 * Gives each mesh an identity and tracks changes to its geometry. The vertex and index arrays are
 * edited directly, so MarkChanged() must follow an edit: it refreshes the bounds and raises the
 * version that the cached hash is checked against.
 */
#include "engine/render/Mesh.h"

#include <atomic>
#include <cstring>
#include <type_traits>

namespace zv {
namespace {
std::atomic<uint64_t> g_nextMeshUid{1};
}

Mesh::Mesh() : uid_(g_nextMeshUid++) {}

// A copy takes its own uid, so caches keyed by uid keep it apart from the source.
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

uint64_t Mesh::GeometryHash() const {
  // The hash is computed once per version; later calls return the stored one.
  if (hashVersion_ == version_) return hash_;
  // FNV-1a over the raw bytes: equal geometry gives an equal hash.
  uint64_t h = 1469598103934665603ull;
  auto mix = [&h](const void* data, size_t bytes) {
    const auto* p = static_cast<const unsigned char*>(data);
    for (size_t i = 0; i < bytes; ++i) h = (h ^ p[i]) * 1099511628211ull;
  };
  mix(vertices.data(), vertices.size() * sizeof(MeshVertex));
  mix(indices.data(), indices.size() * sizeof(uint32_t));
  hash_ = h;
  hashVersion_ = version_;
  return h;
}

bool Mesh::SameGeometry(const Mesh& o) const {
  static_assert(std::is_trivially_copyable_v<MeshVertex> && sizeof(MeshVertex) == 8 * sizeof(float),
                "MeshVertex is compared byte by byte: no padding");
  if (this == &o) return true;
  if (vertices.size() != o.vertices.size() || indices.size() != o.indices.size()) return false;
  // Different hashes prove different geometry, but equal ones may collide, so the bytes are still
  // compared below.
  if (GeometryHash() != o.GeometryHash()) return false;
  return std::memcmp(vertices.data(), o.vertices.data(), vertices.size() * sizeof(MeshVertex)) == 0 &&
         std::memcmp(indices.data(), o.indices.data(), indices.size() * sizeof(uint32_t)) == 0;
}

// Raising the version also makes the GPU copy upload again at its next lookup.
void Mesh::MarkChanged() {
  RecalculateBounds();
  ++version_;
}

}  // namespace zv
