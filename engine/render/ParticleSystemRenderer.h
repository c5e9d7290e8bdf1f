#pragma once
// ParticleSystemRenderer: how the object's ParticleSystem is drawn: its
// material (a tile's own material for dig dust, a sprite material with a star
// for sparkles) and whether particles are camera-facing quads or small meshes.
#include <memory>

#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

namespace zv {

class ParticleSystemRenderer : public Renderer {
 public:
  enum class RenderMode { Billboard, Mesh };
  RenderMode renderMode = RenderMode::Billboard;
  // The mesh of each particle in Mesh mode (a box when none is given).
  std::shared_ptr<const Mesh> mesh;

  Bounds bounds() const override;
  // The material to draw with: the given one, else the plain sprite material.
  const Material& particleMaterial() const { return drawMaterial(); }

 protected:
  const Material& defaultMaterial() const override { return *Material::DefaultSprite(); }
};

}  // namespace zv
