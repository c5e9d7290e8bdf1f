/*
 * Holds the fixed table of shaders and hands out number ids for property names. The table is built
 * on first use and lives until the program ends, so pointers from Get and Find stay valid.
 * Building it asks ShaderIds for ids, which in turn come from PropertyToID.
 */
#include "engine/render/Shader.h"

#include <array>
#include <map>
#include <memory>

#include "engine/core/Debug.h"

namespace zv {

int Shader::PropertyToID(std::string_view name) {
  static std::map<std::string, int, std::less<>> ids;
  if (auto it = ids.find(name); it != ids.end()) return it->second;
  // Ids count up from 1 in the order names are first asked for, so 0 is never given out. That
  // order can differ between runs, so an id should not be saved.
  const int id = int(ids.size()) + 1;
  ids.emplace(std::string(name), id);
  return id;
}

namespace ShaderIds {
// The static keeps the id after the first call, so later calls skip the map lookup; the functions
// below do the same.
int BaseColor() {
  static const int id = Shader::PropertyToID("_BaseColor");
  return id;
}
int BaseMap() {
  static const int id = Shader::PropertyToID("_BaseMap");
  return id;
}
int Depth() {
  static const int id = Shader::PropertyToID("_Depth");
  return id;
}
int Arc2() {
  static const int id = Shader::PropertyToID("_Arc2");
  return id;
}
int BackColor() {
  static const int id = Shader::PropertyToID("_BackColor");
  return id;
}
int InnerRadius() {
  static const int id = Shader::PropertyToID("_InnerRadius");
  return id;
}
}  // namespace ShaderIds

namespace {
using T = Shader::Property::Type;

const std::array<std::unique_ptr<Shader>, 5>& All() {
  static const std::array<std::unique_ptr<Shader>, 5> shaders = [] {
    const Shader::Property color{ShaderIds::BaseColor(), T::Color, {1, 1, 1, 1}};
    const Shader::Property map{ShaderIds::BaseMap(), T::Texture, {0, 0, 0, 0}};
    // The order must match ShaderKind, because Get uses the kind as an index: Ring is 2 and must
    // stay third. A new kind needs an entry here and a larger array size.
    return std::array<std::unique_ptr<Shader>, 5>{
        std::make_unique<Shader>(
            "Zorvalune/Lit", ShaderKind::Lit, kGeometryQueue,
            std::vector{color, map, Shader::Property{ShaderIds::Depth(), T::Float, {1e6f, 0, 0, 0}}}),
        std::make_unique<Shader>("Zorvalune/Unlit", ShaderKind::Unlit, kGeometryQueue, std::vector{color, map}),
        std::make_unique<Shader>(
            "Zorvalune/Ring", ShaderKind::Ring, kTransparentQueue,
            std::vector{color, map, Shader::Property{ShaderIds::Arc2(), T::Float, {360, 0, 0, 0}},
                        Shader::Property{ShaderIds::BackColor(), T::Color, {0.15f, 0.15f, 0.2f, 0.45f}},
                        Shader::Property{ShaderIds::InnerRadius(), T::Float, {0.72f, 0, 0, 0}}}),
        std::make_unique<Shader>("Zorvalune/Sprite", ShaderKind::Sprite, kTransparentQueue, std::vector{color, map}),
        std::make_unique<Shader>("Zorvalune/Additive", ShaderKind::Additive, kTransparentQueue,
                                 std::vector{color, map}),
    };
  }();
  return shaders;
}
}  // namespace

const Shader* Shader::Get(ShaderKind kind) { return All()[size_t(kind)].get(); }

const Shader* Shader::Find(std::string_view name) {
  for (const auto& s : All())
    if (s->name() == name) return s.get();
  // Names must match exactly, including case and prefix.
  Debug::LogError("Shader: no shader called \"", name, "\"");
  return nullptr;
}

const Shader::Property* Shader::FindProperty(int id) const {
  // Null means that this shader does not declare the property.
  for (const Property& p : properties_)
    if (p.id == id) return &p;
  return nullptr;
}

}  // namespace zv
