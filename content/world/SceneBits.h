#pragma once
// Small builders the world's content shares: empty and shaped children, 3D
// labels and trigger boxes. Local positions are under the given parent.
#include <memory>
#include <string>

#include "engine/core/MathTypes.h"
#include "engine/render/Primitives.h"

namespace zv {
class GameObject;
class Material;
class TextMesh;
class Transform;
}  // namespace zv

namespace zv::content {

// The flat lit material of `color`, one shared by every object of that colour.
std::shared_ptr<Material> Flat(Color color);
// An empty object at `local`.
GameObject* Child(const char* name, Transform* parent, Vector3 local);
// A primitive of a flat lit `color`, at `local`, scaled to `scale`.
GameObject* Shape(PrimitiveType type, const char* name, Transform* parent, Color color, Vector3 local, Vector3 scale);
// A 3D label of line height `size`, outlined, readable from the game camera (facing -z).
TextMesh* Label(Transform* parent, const std::string& text, Vector3 local, float size, Color color = {1, 1, 1, 1});
// Marks `go` as a sign board to keep readable (the tags over characters keep
// off it): `size` in its own space, centred on it (a scaled box: 1, 1, 1).
void MarkSign(GameObject* go, Vector3 size = {1, 1, 1});
// Marks a one-line label of `text` at line height `size` as a sign board.
void MarkSign(TextMesh* label, const std::string& text, float size);
// A trigger box standing on its origin (feet level), on the Trigger layer;
// `offset` moves the box off the origin horizontally.
GameObject* TriggerBox(const char* name, Transform* parent, const Vector3& local, const Vector3& size,
                       const Vector3& offset = {0, 0, 0});

}  // namespace zv::content
