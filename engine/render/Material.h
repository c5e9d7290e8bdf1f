#pragma once
// Material: a shader and the values of its named properties (colours such as
// "_BaseColor", floats such as "_Depth" and "_Arc2", textures with their offset
// and tiling) and a render queue (kTransparentQueue and above: blended, drawn
// after opaque things, far to near). Materials are shared between renderers;
// Renderer::material() gives a renderer its own copy on first use.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/MathTypes.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"

namespace zv {

class Material : public std::enable_shared_from_this<Material> {
 public:
  explicit Material(const Shader* shader = nullptr);
  // A copy with the same shader, values and queue (and a name of its own).
  Material(const Material& other);
  Material& operator=(const Material&) = delete;

  static std::shared_ptr<Material> Create(const Shader* shader, Color color = {1, 1, 1, 1});
  static std::shared_ptr<Material> Create(ShaderKind kind, Color color = {1, 1, 1, 1}) {
    return Create(Shader::Get(kind), color);
  }
  // Shared white materials for renderers that were given none.
  static std::shared_ptr<Material> DefaultLit();
  static std::shared_ptr<Material> DefaultSprite();

  std::string name;
  const Shader* shader() const { return shader_; }
  void SetShader(const Shader* shader);
  int renderQueue() const { return renderQueue_; }
  void SetRenderQueue(int queue) { renderQueue_ = queue; }
  bool transparent() const { return renderQueue_ >= (kGeometryQueue + kTransparentQueue) / 2; }

  // True when `other` draws exactly as this one does: same shader, queue, values
  // and textures (names aside), and the same base colour unless `besideBaseColor`.
  // The renderer draws such materials' renderers together.
  bool DrawsLike(const Material& other, bool besideBaseColor = false) const;

  // --- properties by name (or id from Shader::PropertyToID) ----------------------
  // True when the shader reads the property or it was set on this material.
  bool HasProperty(std::string_view name) const { return HasProperty(Shader::PropertyToID(name)); }
  bool HasProperty(int id) const;

  // A property that was never set reads as the shader's default (white, 0 if unknown).
  Color GetColor(std::string_view name) const { return GetColor(Shader::PropertyToID(name)); }
  Color GetColor(int id) const;
  void SetColor(std::string_view name, const Color& c) { SetColor(Shader::PropertyToID(name), c); }
  void SetColor(int id, const Color& c);
  float GetFloat(std::string_view name) const { return GetFloat(Shader::PropertyToID(name)); }
  float GetFloat(int id) const;
  void SetFloat(std::string_view name, float v) { SetFloat(Shader::PropertyToID(name), v); }
  void SetFloat(int id, float v);
  Vector4 GetVector(std::string_view name) const { return Raw(Shader::PropertyToID(name)); }
  void SetVector(std::string_view name, const Vector4& v) { SetRaw(Shader::PropertyToID(name), v); }

  // Textures, each with its tiling (scale) and offset in texture units.
  std::shared_ptr<Texture> GetTexture(std::string_view name) const;
  void SetTexture(std::string_view name, std::shared_ptr<Texture> texture);
  Vector2 GetTextureOffset(std::string_view name) const { return Tex(Shader::PropertyToID(name)).offset; }
  void SetTextureOffset(std::string_view name, Vector2 offset) {
    MutableTex(Shader::PropertyToID(name)).offset = offset;
  }
  Vector2 GetTextureScale(std::string_view name) const { return Tex(Shader::PropertyToID(name)).scale; }
  void SetTextureScale(std::string_view name, Vector2 scale) { MutableTex(Shader::PropertyToID(name)).scale = scale; }

  // --- shortcuts for "_BaseColor" and "_BaseMap" ------------------------------------
  Color color() const { return GetColor(ShaderIds::BaseColor()); }
  void SetColor(const Color& c) { SetColor(ShaderIds::BaseColor(), c); }
  std::shared_ptr<Texture> mainTexture() const { return Tex(ShaderIds::BaseMap()).texture; }
  void SetMainTexture(std::shared_ptr<Texture> t) { MutableTex(ShaderIds::BaseMap()).texture = std::move(t); }
  Vector2 mainTextureOffset() const { return Tex(ShaderIds::BaseMap()).offset; }
  void SetMainTextureOffset(Vector2 o) { MutableTex(ShaderIds::BaseMap()).offset = o; }
  Vector2 mainTextureScale() const { return Tex(ShaderIds::BaseMap()).scale; }
  void SetMainTextureScale(Vector2 s) { MutableTex(ShaderIds::BaseMap()).scale = s; }

 private:
  struct Value {
    int id;
    Vector4 value;
  };
  struct TextureSlot {
    int id = 0;
    std::shared_ptr<Texture> texture;
    Vector2 scale{1, 1};
    Vector2 offset{0, 0};
  };
  Vector4 Raw(int id) const;
  void SetRaw(int id, const Vector4& v);
  const TextureSlot& Tex(int id) const;
  TextureSlot& MutableTex(int id);

  const Shader* shader_;
  int renderQueue_;
  std::vector<Value> values_;
  std::vector<TextureSlot> textures_;
};

}  // namespace zv
