#pragma once
// Renderer: the base of every component that draws something in the world. It
// holds the material: sharedMaterial() may be shared with other renderers;
// material() gives this renderer its own copy on first use, so that changing it
// (a colour, a texture offset) changes only this renderer.
#include <memory>

#include "engine/core/Component.h"
#include "engine/render/Bounds.h"
#include "engine/render/Material.h"

namespace zv {

class Renderer : public Component {
 public:
  Renderer() = default;
  Renderer(const Renderer& other) : Component(other), sharedMaterial_(other.sharedMaterial_) {}

  const std::shared_ptr<Material>& sharedMaterial() const { return sharedMaterial_; }
  void SetSharedMaterial(std::shared_ptr<Material> m);
  // This renderer's own material, copied from the shared one on first use.
  Material* material();
  // Same as SetSharedMaterial; the given material becomes this renderer's own.
  void SetMaterial(std::shared_ptr<Material> m);

  // World-space box around what is drawn.
  virtual Bounds bounds() const = 0;

 protected:
  // Called when the material changes (so the renderer can re-file its draws).
  virtual void OnMaterialChanged() {}
  // What draws when no material was given (white lit; sprites and particles: plain sprite).
  virtual const Material& defaultMaterial() const;
  // The material to draw with: the given one, else the default.
  const Material& drawMaterial() const;

 private:
  std::shared_ptr<Material> sharedMaterial_;
  bool ownsMaterial_ = false;  // copies start sharing again
};

}  // namespace zv
