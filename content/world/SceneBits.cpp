/*
 * Creates the objects that stalls, signs and triggers are assembled from, each placed in its
 * parent's space. Shape takes its material from Flat, so objects of equal colour share one, and
 * changing it through one object changes the others too.
 */
#include "content/world/SceneBits.h"

#include <array>
#include <map>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Material.h"
#include "engine/render/TextMesh.h"
#include "game/world/SignBoard.h"
#include "game/world/WorldLayers.h"

namespace zv::content {

std::shared_ptr<Material> Flat(Color color) {
  // Kept weakly: the materials live as long as the scenes that use them.
  static std::map<std::array<float, 4>, std::weak_ptr<Material>> cache;
  // A new colour gets an empty slot and an expired one is refilled in place; the key compares
  // exact floats, so nearly equal colours get separate materials.
  std::weak_ptr<Material>& slot = cache[{color.r, color.g, color.b, color.a}];
  auto m = slot.lock();
  // The strong pointer m takes the material first; the weak slot alone would let it die at once.
  if (!m) slot = m = Material::Create(ShaderKind::Lit, color);
  return m;
}

GameObject* Child(const char* name, Transform* parent, Vector3 local) {
  GameObject* go = GameObject::Create(name, parent);
  go->transform()->SetLocalPosition(local);
  return go;
}

GameObject* Shape(PrimitiveType type, const char* name, Transform* parent, Color color, Vector3 local, Vector3 scale) {
  GameObject* go = Primitives::Create(type, name, parent, Flat(color));
  go->transform()->SetLocalPosition(local);
  go->transform()->SetLocalScale(scale);
  return go;
}

TextMesh* Label(Transform* parent, const std::string& text, Vector3 local, float size, Color color) {
  auto* t = Child("Label", parent, local)->AddComponent<TextMesh>();
  t->SetText(text);
  t->SetFontSize(size);
  t->color = color;
  t->outlineWidth = 0.25f;
  return t;
}

void MarkSign(GameObject* go, Vector3 size) { go->AddComponent<SignBoard>()->size = size; }

void MarkSign(TextMesh* label, const std::string& text, float size) {
  constexpr float kGlyphWidth = 0.62f;  // a capital's width per unit of line height, about
  // "SELL" at size 0.42 gives 0.62 * 0.42 * 4, about 1.04 wide; size() counts bytes, so the
  // estimate suits single-byte characters.
  MarkSign(label->gameObject(), {kGlyphWidth * size * static_cast<float>(text.size()), size, 0.05f});
}

GameObject* TriggerBox(const char* name, Transform* parent, const Vector3& local, const Vector3& size,
                       const Vector3& offset) {
  GameObject* go = GameObject::Create(name, parent);
  go->SetLayer(WorldLayers::Trigger);
  go->transform()->SetLocalPosition(local);
  auto* box = go->AddComponent<BoxCollider>();
  box->SetSize(size);
  // Raising the centre by half the height rests the box on its origin: a height of 2 spans y 0 to
  // 2.
  box->SetCenter(offset + Vector3{0, size.y / 2, 0});
  box->SetIsTrigger(true);
  return go;
}

}  // namespace zv::content
