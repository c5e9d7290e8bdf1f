#pragma once
// TransformWatcher: the list of watched transforms whose world placement (or
// their object's layer) changed since the list was last cleared. A system that
// mirrors many transforms (the render world's thousands of batched renderers)
// watches them and reads only this list, instead of visiting every transform
// each frame. A transform belongs to one watcher at a time; watches are counted
// (two renderers on one object watch its transform twice).
#include <cstdint>
#include <vector>

namespace zv {

class Transform;

class TransformWatcher {
 public:
  TransformWatcher() = default;
  TransformWatcher(const TransformWatcher&) = delete;
  TransformWatcher& operator=(const TransformWatcher&) = delete;
  ~TransformWatcher();

  // Starts (or counts another) watch of `t`; false when another watcher has it.
  bool Watch(Transform& t);
  // Ends one watch; the last one takes `t` off the list of changed transforms.
  void Unwatch(Transform& t);
  // Ends every watch at once (the watcher goes away before the transforms).
  void UnwatchAll(Transform& t);

  // Watched transforms that changed since the last ClearChanged, each once.
  const std::vector<Transform*>& changed() const { return changed_; }
  void ClearChanged();

 private:
  friend class Transform;
  friend class GameObject;
  void Note(Transform& t);
  void Forget(Transform& t);

  std::vector<Transform*> changed_;
};

}  // namespace zv
