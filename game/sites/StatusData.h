#pragma once
// StatusData: where the pieces of one monument statue go. The points are local
// positions under the statue's piece group, in fill order: layer by layer from
// the bottom, within a layer by x, then z. The statue filler in tools/ makes
// them from the statue's model ("DataAssets/Status{n}Data", n = land + 1).
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/MathTypes.h"

namespace zv {

class StatusData {
 public:
  std::vector<Vector3> posList;  // piece positions, in fill order
  float scaler = 0.1f;           // uniform scale of a piece

  // The resource path of land `land_idx`'s point list.
  static std::string ResourcePath(int land_idx);
  // Reads a point list document; a document that cannot be read gives an
  // empty list (and an error line naming `what`).
  static std::shared_ptr<StatusData> FromJson(std::string_view text, std::string_view what);
  // The document of this list, as the filler writes it: one point a line.
  std::string ToJson() const;
};

}  // namespace zv
