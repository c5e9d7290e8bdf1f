/*
 * Stores only the properties set on a material, as short lists searched by id, and falls back to
 * the shader's default for the rest. Colours, floats and vectors share one four-component form
 * read by Raw() and written by SetRaw(); textures go through Tex() and MutableTex(). DrawsLike()
 * compares two materials through the same reads, so a default and an equal explicit value count as
 * the same.
 */
#include "engine/render/Material.h"

namespace zv {

// The queue is read through shader_, which works because shader_ is declared before renderQueue_
// and so is initialised first.
Material::Material(const Shader* shader)
    : shader_(shader ? shader : Shader::Get(ShaderKind::Lit)), renderQueue_(shader_->defaultQueue()) {}

// A copy is a new material: its shared-from-this link starts empty, so the base is
// default-constructed on purpose.
Material::Material(const Material& other)  // NOLINT(bugprone-copy-constructor-init)
    : std::enable_shared_from_this<Material>(),
      name(other.name + " (Instance)"),
      shader_(other.shader_),
      renderQueue_(other.renderQueue_),
      values_(other.values_),
      textures_(other.textures_) {}

std::shared_ptr<Material> Material::Create(const Shader* shader, Color color) {
  auto m = std::make_shared<Material>(shader);
  m->SetColor(color);
  return m;
}

// Built on the first call and then handed to every caller, so a change made through one pointer
// shows wherever it is used.
std::shared_ptr<Material> Material::DefaultLit() {
  static const std::shared_ptr<Material> m = [] {
    auto x = Create(ShaderKind::Lit);
    x->name = "Default-Lit";
    return x;
  }();
  return m;
}

std::shared_ptr<Material> Material::DefaultSprite() {
  static const std::shared_ptr<Material> m = [] {
    auto x = Create(ShaderKind::Sprite);
    x->name = "Default-Sprite";
    return x;
  }();
  return m;
}

// Replaces any queue set earlier, so SetRenderQueue() must come after this. Values and textures
// stay, and a null shader changes nothing.
void Material::SetShader(const Shader* shader) {
  if (!shader) return;
  shader_ = shader;
  renderQueue_ = shader->defaultQueue();
}

bool Material::DrawsLike(const Material& o, bool besideBaseColor) const {
  if (this == &o) return true;
  if (shader_ != o.shader_ || renderQueue_ != o.renderQueue_) return false;
  // Each side's values read the same on the other (a value set on one only
  // matches the other's default), and so do its textures.
  const int skipped = besideBaseColor ? ShaderIds::BaseColor() : -1;
  // If a sets a float to 0 and b leaves it unset with a shader default of 0, they match. If b's
  // shader lacks that property, they differ, even though Raw() would also give 0.
  auto valuesMatch = [skipped](const Material& a, const Material& b) {
    for (const Value& v : a.values_)
      if (v.id != skipped && (!b.HasProperty(v.id) || b.Raw(v.id) != v.value)) return false;
    for (const TextureSlot& t : a.textures_) {
      const TextureSlot& u = b.Tex(t.id);
      if (u.texture != t.texture || u.scale != t.scale || u.offset != t.offset) return false;
    }
    return true;
  };
  // One pass visits only what its first material has set, so the second catches values set on the
  // other alone.
  return valuesMatch(*this, o) && valuesMatch(o, *this);
}

bool Material::HasProperty(int id) const {
  if (shader_->FindProperty(id)) return true;
  for (const Value& v : values_)
    if (v.id == id) return true;
  for (const TextureSlot& t : textures_)
    if (t.id == id) return true;
  return false;
}

Vector4 Material::Raw(int id) const {
  for (const Value& v : values_)
    if (v.id == id) return v.value;
  if (const Shader::Property* p = shader_->FindProperty(id)) return p->defaultValue;
  return {0, 0, 0, 0};
}

// Overwrites in place, which keeps one entry per id; Raw() stops at the first match.
void Material::SetRaw(int id, const Vector4& value) {
  for (Value& v : values_)
    if (v.id == id) {
      v.value = value;
      return;
    }
  values_.push_back({id, value});
}

Color Material::GetColor(int id) const {
  const Vector4 v = Raw(id);
  return {v.x, v.y, v.z, v.w};
}
void Material::SetColor(int id, const Color& c) { SetRaw(id, {c.r, c.g, c.b, c.a}); }
float Material::GetFloat(int id) const { return Raw(id).x; }
void Material::SetFloat(int id, float v) { SetRaw(id, {v, 0, 0, 0}); }

const Material::TextureSlot& Material::Tex(int id) const {
  static const TextureSlot kNone;
  for (const TextureSlot& t : textures_)
    if (t.id == id) return t;
  return kNone;
}

// Adds a slot when there is none, and that may move the others: use the reference before the next
// call that could add one.
Material::TextureSlot& Material::MutableTex(int id) {
  for (TextureSlot& t : textures_)
    if (t.id == id) return t;
  textures_.push_back({id, nullptr, {1, 1}, {0, 0}});
  return textures_.back();
}

std::shared_ptr<Texture> Material::GetTexture(std::string_view name) const {
  return Tex(Shader::PropertyToID(name)).texture;
}

void Material::SetTexture(std::string_view name, std::shared_ptr<Texture> texture) {
  MutableTex(Shader::PropertyToID(name)).texture = std::move(texture);
}

}  // namespace zv
