/*
 * Keeps a tree of placements and turns local values into world ones on demand. Setters store local
 * values and call MarkDirty, which passes the change down the subtree; localToWorldMatrix later
 * rebuilds matrix and rotation from the parent chain and caches both. World-space setters first
 * convert into the parent's space, then use the local setters. A watcher, if attached, is told
 * when a transform turns dirty, which ties this cache to the watcher's list.
 */
#include "engine/core/Transform.h"

#include <algorithm>
#include <cassert>

#include "engine/core/GameObject.h"
#include "engine/core/TransformWatcher.h"

namespace zv {
namespace {
const Matrix4 kIdentity{1.f};

// Scaling the rotation's columns applies scale first, then rotation, then translation: with s.x =
// 2, no rotation and p = (5, 0, 0), local (1, 0, 0) lands on (7, 0, 0).
Matrix4 Compose(const Vector3& p, const Quaternion& q, const Vector3& s) {
  Matrix4 m = glm::mat4_cast(q);
  m[0] *= s.x;
  m[1] *= s.y;
  m[2] *= s.z;
  m[3] = Vector4(p, 1.f);
  return m;
}
}  // namespace

Transform::~Transform() {
  // Otherwise the watcher's list could keep a pointer to a destroyed transform.
  if (watcher_) watcher_->Forget(*this);
}

// Invariant: a dirty transform has only dirty descendants, so marking can stop
// at the first transform that is already dirty. A watched transform is listed
// when it turns dirty; its watcher reads the matrix of everything listed before
// clearing the list, so a listed transform is clean again once it is off the list
// and its next change lists it again.
void Transform::MarkDirty() {
  if (dirty_) return;
  dirty_ = true;
  // An ancestor's change that arrives while this is still dirty is not counted again, so compare
  // the count for difference and don't read it as a number of edits.
  ++changeCount_;
  if (watcher_) watcher_->Note(*this);
  for (Transform* c : children_) c->MarkDirty();
}

const Matrix4& Transform::ParentMatrix() const { return parent_ ? parent_->localToWorldMatrix() : kIdentity; }

const Matrix4& Transform::localToWorldMatrix() const {
  if (dirty_) {
    // Reading the parent's matrix cleans the whole chain above first, so no clean transform is
    // left under a dirty one, which MarkDirty's early stop relies on.
    world_ = ParentMatrix() * Compose(localPosition_, localRotation_, localScale_);
    worldRotation_ = parent_ ? parent_->rotation() * localRotation_ : localRotation_;
    dirty_ = false;
  }
  return world_;
}

void Transform::SetLocalPosition(const Vector3& p) {
  localPosition_ = p;
  dirty_ = false;  // force the walk so that descendants and the counter follow
  MarkDirty();
}

void Transform::SetLocalRotation(const Quaternion& q) {
  localRotation_ = glm::normalize(q);
  dirty_ = false;
  MarkDirty();
}

void Transform::SetLocalScale(const Vector3& s) {
  localScale_ = s;
  dirty_ = false;
  MarkDirty();
}

void Transform::SetLocalPositionAndRotation(const Vector3& p, const Quaternion& q) {
  localPosition_ = p;
  localRotation_ = glm::normalize(q);
  dirty_ = false;
  MarkDirty();
}

Vector3 Transform::position() const { return Vector3(localToWorldMatrix()[3]); }

void Transform::SetPosition(const Vector3& p) {
  SetLocalPosition(parent_ ? Vector3(glm::inverse(parent_->localToWorldMatrix()) * Vector4(p, 1.f)) : p);
}

Quaternion Transform::rotation() const {
  localToWorldMatrix();
  return worldRotation_;
}

void Transform::SetRotation(const Quaternion& q) {
  SetLocalRotation(parent_ ? glm::inverse(parent_->rotation()) * q : q);
}

void Transform::SetPositionAndRotation(const Vector3& p, const Quaternion& q) {
  if (!parent_) return SetLocalPositionAndRotation(p, q);
  SetLocalPositionAndRotation(Vector3(glm::inverse(parent_->localToWorldMatrix()) * Vector4(p, 1.f)),
                              glm::inverse(parent_->rotation()) * q);
}

Vector3 Transform::lossyScale() const {
  Vector3 s = localScale_;
  for (const Transform* t = parent_; t; t = t->parent_) s *= t->localScale_;
  return s;
}

Vector3 Transform::TransformPoint(const Vector3& local) const {
  return Vector3(localToWorldMatrix() * Vector4(local, 1.f));
}

Vector3 Transform::InverseTransformPoint(const Vector3& world) const {
  return Vector3(glm::inverse(localToWorldMatrix()) * Vector4(world, 1.f));
}

Vector3 Transform::TransformVector(const Vector3& local) const {
  return Vector3(localToWorldMatrix() * Vector4(local, 0.f));
}

void Transform::Translate(const Vector3& delta, Space space) {
  SetPosition(position() + (space == Space::Self ? TransformDirection(delta) : delta));
}

void Transform::Rotate(const Vector3& eulerDegrees, Space space) {
  const Quaternion r = QuatFromEuler(eulerDegrees);
  if (space == Space::Self)
    SetLocalRotation(localRotation_ * r);
  else
    SetRotation(r * rotation());
}

void Transform::LookAt(const Vector3& worldPoint, const Vector3& worldUp) {
  const Vector3 dir = worldPoint - position();
  if (glm::length(dir) < 1e-6f) return;
  SetRotation(LookRotation(dir, worldUp));
}

// --- hierarchy ----------------------------------------------------------------

void Transform::DetachFromParent() {
  if (!parent_) return;
  auto& sib = parent_->children_;
  sib.erase(std::find(sib.begin(), sib.end(), this));
  parent_ = nullptr;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
  if (parent == parent_) return;
  assert(parent != this && !(parent && parent->IsChildOf(this)) && "a transform cannot become its own descendant");
  if (parent && (parent == this || parent->IsChildOf(this))) return;

  // Taken while the old parent is still linked; afterwards these would give the placement under
  // the new one.
  const Vector3 worldPos = position();
  const Quaternion worldRot = rotation();
  const Vector3 worldScale = lossyScale();

  Scene* oldScene = gameObject_->scene();
  const bool wasRoot = parent_ == nullptr;
  DetachFromParent();
  parent_ = parent;
  if (parent) parent->children_.push_back(this);

  if (worldPositionStays) {
    const Vector3 parentScale = parent ? parent->lossyScale() : vec3::one;
    // Dividing by the size and multiplying by the sign keeps mirroring: world 3 under parent -2
    // gives -1.5. The floor avoids division by zero; a parent scale of 0 yields a local 0.
    localScale_ = worldScale / glm::max(glm::abs(parentScale), Vector3(1e-6f)) * glm::sign(parentScale);
    localPosition_ = parent ? Vector3(glm::inverse(parent->localToWorldMatrix()) * Vector4(worldPos, 1.f)) : worldPos;
    localRotation_ = parent ? glm::inverse(parent->rotation()) * worldRot : worldRot;
  }
  dirty_ = false;
  MarkDirty();
  gameObject_->OnParentChanged(oldScene, wasRoot);
}

int Transform::GetSiblingIndex() const {
  if (!parent_) return gameObject_->RootIndex();
  const auto& sib = parent_->children_;
  return static_cast<int>(std::find(sib.begin(), sib.end(), this) - sib.begin());
}

void Transform::SetSiblingIndex(int index) {
  if (!parent_) return;
  auto& sib = parent_->children_;
  sib.erase(std::find(sib.begin(), sib.end(), this));
  // Clamped after the removal, so the index counts the other siblings: with three children 1 << 30
  // becomes 2, the end.
  index = std::clamp(index, 0, static_cast<int>(sib.size()));
  sib.insert(sib.begin() + index, this);
}

// Goes down one name per step and takes the first match without backtracking, so a second child of
// the same name is not tried. An empty path returns this transform.
Transform* Transform::Find(std::string_view path) const {
  const Transform* at = this;
  while (!path.empty()) {
    const size_t slash = path.find('/');
    const std::string_view name = path.substr(0, slash);
    const Transform* next = nullptr;
    for (const Transform* c : at->children_) {
      if (c->gameObject_->name() == name) {
        next = c;
        break;
      }
    }
    if (!next) return nullptr;
    at = next;
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  }
  return const_cast<Transform*>(at);
}

Transform* Transform::root() {
  Transform* t = this;
  while (t->parent_) t = t->parent_;
  return t;
}

// A transform counts as its own child here, and null gives false.
bool Transform::IsChildOf(const Transform* other) const {
  for (const Transform* t = this; t; t = t->parent_)
    if (t == other) return true;
  return false;
}

}  // namespace zv
