#pragma once
// The 48 pet models (eight lands, six pets each), low-poly animals made of
// primitives on the figure joints the "Animators/Pet" controller moves (body,
// head, four legs, tail), each registered at "Prefabs/Animals/land<n>/<name>"
// under its catalogue name. A model stands on its origin, facing +z, about one
// unit tall before the pet scale.
#include <string>
#include <string_view>

namespace zv {
class GameObject;
class Transform;
}  // namespace zv

namespace zv::content {

// Registers every pet model's template.
void RegisterPetModels();
// A fresh model of land `landIdx`'s pet `id` (0..5) under `parent`, with its
// animator; null for a pet the looks do not know.
GameObject* BuildPetModel(int landIdx, int id, Transform* parent);
// The catalogue name the model of land `landIdx`'s pet `id` is made for.
std::string_view PetModelName(int landIdx, int id);

}  // namespace zv::content
