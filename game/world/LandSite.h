#pragma once
// LandSite: what a land asks of a trading site standing beside its hole (the
// shop counter, the black market). The sites derive from it; the land sets
// them up once and shows or hides them, and knows nothing else of trade.
#include <memory>

#include "engine/core/Component.h"

namespace zv {

class Material;

class LandSite : public Component {
 public:
  // Once, by the land at set-up (the site may be hidden): the land it belongs
  // to and the land's lit mine material for its looks.
  virtual void SetLand(int land_idx, std::shared_ptr<Material> mat) = 0;
};

}  // namespace zv
