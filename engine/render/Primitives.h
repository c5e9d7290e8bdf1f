#pragma once
// Procedural meshes for a low-poly look (flat faces, one normal per face) and
// helpers that make a primitive object. Sizes follow the usual conventions:
// box 1 x 1 x 1, sphere diameter 1, capsule and cylinder 1 wide and 2 tall
// (along y), quad 1 x 1 and ring of outer radius 0.5, both in the x-y plane
// facing -z (towards a camera that looks along +z). All centred on the origin.
#include <memory>
#include <string>

#include "engine/render/Mesh.h"

namespace zv {

class GameObject;
class Transform;
class Material;

enum class PrimitiveType { Box, Sphere, Capsule, Cylinder, Quad, Ring };

namespace Primitives {

std::shared_ptr<Mesh> MakeBox(Vector3 size = {1, 1, 1});
// Icosahedron split `subdivisions` times (0: 20 faces, 1: 80, 2: 320).
std::shared_ptr<Mesh> MakeSphere(float radius = 0.5f, int subdivisions = 1);
std::shared_ptr<Mesh> MakeCapsule(float radius = 0.5f, float height = 2.f, int segments = 12);
std::shared_ptr<Mesh> MakeCylinder(float radius = 0.5f, float height = 2.f, int segments = 12);
std::shared_ptr<Mesh> MakeQuad(Vector2 size = {1, 1});
// Flat annulus; texture coordinates map the square around it to 0..1, so the
// ring shader's arc works on it as on a quad.
std::shared_ptr<Mesh> MakeRing(float innerRadius = 0.35f, float outerRadius = 0.5f, int segments = 48);

// The shared mesh of each primitive at its standard size (built once).
std::shared_ptr<const Mesh> Get(PrimitiveType type);

// A new object with a MeshFilter and a MeshRenderer of `type`, under `parent`
// (or at the scene root), drawn with `material` or the default lit material.
GameObject* Create(PrimitiveType type, std::string name = {}, Transform* parent = nullptr,
                   std::shared_ptr<Material> material = nullptr);

}  // namespace Primitives
}  // namespace zv
