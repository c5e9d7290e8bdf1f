#pragma once
// Transform: the placement of a GameObject, with its parent and ordered children.
// Local position, rotation and scale are stored; the world matrix is computed on
// demand and cached until this transform or an ancestor changes.
#include <string_view>
#include <vector>

#include "engine/core/MathTypes.h"
#include "engine/core/Object.h"

namespace zv {

class GameObject;
class TransformWatcher;

enum class Space { World, Self };

class Transform : public Object {
 public:
  explicit Transform(GameObject* owner) : gameObject_(owner) {}
  Transform(const Transform&) = delete;
  Transform& operator=(const Transform&) = delete;
  ~Transform() override;

  GameObject* gameObject() const { return gameObject_; }

  // --- hierarchy ---------------------------------------------------------------
  Transform* parent() const { return parent_; }
  // Re-parents; with worldPositionStays the world placement is kept, otherwise
  // the local values are kept (and the world placement follows the new parent).
  void SetParent(Transform* parent, bool worldPositionStays = true);
  int childCount() const { return static_cast<int>(children_.size()); }
  Transform* GetChild(int index) const { return children_.at(static_cast<size_t>(index)); }
  const std::vector<Transform*>& children() const { return children_; }
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling() { SetSiblingIndex(1 << 30); }
  // Descendant at a path of child names ("Canvas/PetShop"), inactive ones included.
  Transform* Find(std::string_view path) const;
  Transform* root();
  bool IsChildOf(const Transform* other) const;

  // --- local placement ---------------------------------------------------------
  const Vector3& localPosition() const { return localPosition_; }
  void SetLocalPosition(const Vector3& p);
  const Quaternion& localRotation() const { return localRotation_; }
  void SetLocalRotation(const Quaternion& q);
  Vector3 localEulerAngles() const { return EulerFromQuat(localRotation_); }
  void SetLocalEulerAngles(const Vector3& degrees) { SetLocalRotation(QuatFromEuler(degrees)); }
  const Vector3& localScale() const { return localScale_; }
  void SetLocalScale(const Vector3& s);
  void SetLocalPositionAndRotation(const Vector3& p, const Quaternion& q);

  // --- world placement ---------------------------------------------------------
  Vector3 position() const;
  void SetPosition(const Vector3& p);
  Quaternion rotation() const;
  void SetRotation(const Quaternion& q);
  Vector3 eulerAngles() const { return EulerFromQuat(rotation()); }
  void SetEulerAngles(const Vector3& degrees) { SetRotation(QuatFromEuler(degrees)); }
  void SetPositionAndRotation(const Vector3& p, const Quaternion& q);
  // World scale, approximated as the product of local scales along the chain.
  Vector3 lossyScale() const;
  Vector3 forward() const { return rotation() * vec3::forward; }
  Vector3 right() const { return rotation() * vec3::right; }
  Vector3 up() const { return rotation() * vec3::up; }

  const Matrix4& localToWorldMatrix() const;
  Matrix4 worldToLocalMatrix() const { return glm::inverse(localToWorldMatrix()); }

  // --- conversions -------------------------------------------------------------
  Vector3 TransformPoint(const Vector3& local) const;
  Vector3 InverseTransformPoint(const Vector3& world) const;
  Vector3 TransformDirection(const Vector3& local) const { return rotation() * local; }
  Vector3 InverseTransformDirection(const Vector3& world) const { return glm::inverse(rotation()) * world; }
  Vector3 TransformVector(const Vector3& local) const;

  // --- movement ----------------------------------------------------------------
  void Translate(const Vector3& delta, Space space = Space::Self);
  void Rotate(const Vector3& eulerDegrees, Space space = Space::Self);
  void LookAt(const Vector3& worldPoint, const Vector3& worldUp = vec3::up);

  // Grows every time the world placement of this transform may have changed
  // (its own or an ancestor's). Physics compares it to decide what to re-sync.
  uint32_t changeCount() const { return changeCount_; }
  // Whether a watcher lists this transform when it changes (see TransformWatcher).
  bool watched() const { return watcher_ != nullptr; }

 private:
  static constexpr uint32_t kNotChanged = ~0u;
  friend class GameObject;
  friend class TransformWatcher;
  friend class Runtime;
  friend GameObject* Instantiate(const GameObject*, Transform*, bool);
  void MarkDirty();
  void DetachFromParent();
  const Matrix4& ParentMatrix() const;

  GameObject* gameObject_;
  Transform* parent_ = nullptr;
  std::vector<Transform*> children_;
  Vector3 localPosition_{0, 0, 0};
  Quaternion localRotation_{1, 0, 0, 0};
  Vector3 localScale_{1, 1, 1};
  mutable Matrix4 world_{1.f};
  mutable Quaternion worldRotation_{1, 0, 0, 0};
  mutable bool dirty_ = true;
  uint32_t changeCount_ = 0;
  TransformWatcher* watcher_ = nullptr;  // lists this transform when it changes; may be null
  uint32_t watchCount_ = 0;
  uint32_t changedIndex_ = kNotChanged;  // place on the watcher's list of changed transforms
};

}  // namespace zv
