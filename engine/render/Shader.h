#pragma once
// Shader: one of the renderer's fixed programs, found by name, with the
// properties it reads and their defaults. The GL side compiles each kind once.
//
//   "Zorvalune/Lit"     flat colour x texture, one sun, soft sky ambient, fog;
//                       "_Depth" (object-space height above which the model is
//                       drawn as a faint see-through ghost instead of solid)
//   "Zorvalune/Unlit"   flat colour x texture, no light
//   "Zorvalune/Ring"    a ring on a quad: "_Arc2" degrees of it (clockwise from
//                       the top) in "_BaseColor", the rest in "_BackColor";
//                       "_InnerRadius" is the hole, as a fraction of the outer radius
//   "Zorvalune/Sprite"  texture x colour, alpha-blended (sprites, particles)
//   "Zorvalune/Additive" texture x colour, added to what is behind (glows, sparks)
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/MathTypes.h"

namespace zv {

enum class ShaderKind { Lit, Unlit, Ring, Sprite, Additive };

// Render queues: below kTransparentQueue a material is opaque.
inline constexpr int kGeometryQueue = 2000;
inline constexpr int kTransparentQueue = 3000;

class Shader {
 public:
  struct Property {
    int id;
    enum class Type { Color, Float, Texture } type;
    Vector4 defaultValue;  // a colour as (r, g, b, a), a float in x
  };

  // The shader called `name`, or null with an error line.
  static const Shader* Find(std::string_view name);
  static const Shader* Get(ShaderKind kind);
  // A stable id for a property name ("_BaseColor"); the same name gives the same id.
  static int PropertyToID(std::string_view name);

  const std::string& name() const { return name_; }
  ShaderKind kind() const { return kind_; }
  int defaultQueue() const { return defaultQueue_; }
  const std::vector<Property>& properties() const { return properties_; }
  const Property* FindProperty(int id) const;

  Shader(std::string name, ShaderKind kind, int queue, std::vector<Property> props)
      : name_(std::move(name)), kind_(kind), defaultQueue_(queue), properties_(std::move(props)) {}

 private:
  std::string name_;
  ShaderKind kind_;
  int defaultQueue_;
  std::vector<Property> properties_;
};

// Ids of the properties the renderer reads.
namespace ShaderIds {
int BaseColor();    // "_BaseColor"
int BaseMap();      // "_BaseMap"
int Depth();        // "_Depth"
int Arc2();         // "_Arc2"
int BackColor();    // "_BackColor"
int InnerRadius();  // "_InnerRadius"
}  // namespace ShaderIds

}  // namespace zv
