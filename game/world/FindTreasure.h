#pragma once
// FindTreasure: marks a treasure template's root; no behaviour.
#include "engine/core/Component.h"

namespace zv {

class FindTreasure : public Component {};

}  // namespace zv
