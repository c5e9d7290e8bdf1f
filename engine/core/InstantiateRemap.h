#pragma once
// While a template is being copied, every Ref copied along with a component is
// noted; once the whole tree exists, refs that pointed into the source tree are
// pointed at the matching copies.
#include <unordered_map>
#include <vector>

#include "engine/core/Ref.h"

namespace zv {

class InstantiateRemap {
 public:
  InstantiateRemap();
  ~InstantiateRemap();
  InstantiateRemap(const InstantiateRemap&) = delete;
  InstantiateRemap& operator=(const InstantiateRemap&) = delete;

  // Records that `copy` is the copy of `original`.
  void Map(Object* original, Object* copy);
  // Points every noted ref whose target was copied at the copy.
  void Apply();

  // Called by RefBase's copy constructor; cheap when no copy is running.
  static void NoteCopiedRef(RefBase* ref);

 private:
  static thread_local InstantiateRemap* active_;
  InstantiateRemap* previous_;
  std::vector<RefBase*> refs_;
  std::unordered_map<Object*, Object*> copies_;
};

}  // namespace zv
