#pragma once
// DropScanner: marks where a site's mines are dropped; no behaviour.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace zv {

class DropScanner : public Component {
 public:
  Ref<Transform> target;
};

}  // namespace zv
