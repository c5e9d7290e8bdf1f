/*
 * Switches a renderer between a shared material and its own copy, with ownsMaterial_ telling which
 * one sharedMaterial_ holds. Replacing the pointer calls OnMaterialChanged; edits made through the
 * pointer from material() do not.
 */
#include "engine/render/Renderer.h"

namespace zv {

void Renderer::SetSharedMaterial(std::shared_ptr<Material> m) {
  if (m == sharedMaterial_) return;
  sharedMaterial_ = std::move(m);
  ownsMaterial_ = false;
  OnMaterialChanged();
}

Material* Renderer::material() {
  if (!ownsMaterial_) {
    sharedMaterial_ = std::make_shared<Material>(drawMaterial());
    ownsMaterial_ = true;
    OnMaterialChanged();
  }
  return sharedMaterial_.get();
}

void Renderer::SetMaterial(std::shared_ptr<Material> m) {
  SetSharedMaterial(std::move(m));
  // Set after the call, which clears the flag. A null material is not owned, so material() will
  // then copy the default.
  ownsMaterial_ = sharedMaterial_ != nullptr;
}

const Material& Renderer::defaultMaterial() const { return *Material::DefaultLit(); }

const Material& Renderer::drawMaterial() const { return sharedMaterial_ ? *sharedMaterial_ : defaultMaterial(); }

}  // namespace zv
