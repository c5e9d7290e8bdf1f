#pragma once
// MeshFilter: which mesh the object's MeshRenderer draws.
#include <memory>

#include "engine/core/Component.h"
#include "engine/render/Mesh.h"

namespace zv {

class MeshFilter : public Component {
 public:
  const std::shared_ptr<const Mesh>& sharedMesh() const { return mesh_; }
  const std::shared_ptr<const Mesh>& mesh() const { return mesh_; }
  void SetMesh(std::shared_ptr<const Mesh> mesh);

 private:
  std::shared_ptr<const Mesh> mesh_;
};

}  // namespace zv
