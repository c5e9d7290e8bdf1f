#pragma once
// Mesh: triangles with a position, a normal and a texture coordinate per
// corner. Meshes are shared (std::shared_ptr<const Mesh>) between renderers;
// the renderer keeps the GPU copy and uploads again when version() changes.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Bounds.h"

namespace zv {

struct MeshVertex {
  Vector3 position{0, 0, 0};
  Vector3 normal{0, 1, 0};
  Vector2 uv{0, 0};
};

class Mesh {
 public:
  Mesh();
  Mesh(const Mesh& other);
  Mesh& operator=(const Mesh&) = delete;

  std::string name;
  std::vector<MeshVertex> vertices;
  std::vector<uint32_t> indices;  // three per triangle

  const Bounds& bounds() const { return bounds_; }
  void RecalculateBounds();
  // Call after changing vertices or indices: recomputes the bounds and tells
  // the renderer to upload again.
  void MarkChanged();

  // True when `other` holds the same vertices and indices (content builds a
  // box or a cylinder per prop: the renderer draws equal ones together).
  bool SameGeometry(const Mesh& other) const;

  uint64_t uid() const { return uid_; }
  uint32_t version() const { return version_; }
  size_t triangleCount() const { return indices.size() / 3; }

 private:
  Bounds bounds_;
  uint64_t uid_;
  uint32_t version_ = 1;
  // A hash of the geometry, made on first use for the version it was made at.
  uint64_t GeometryHash() const;
  mutable uint64_t hash_ = 0;
  mutable uint32_t hashVersion_ = 0;
};

}  // namespace zv
