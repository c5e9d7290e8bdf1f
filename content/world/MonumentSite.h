#pragma once
// A land's monument site: the trigger over the plinth where characters build
// their mines into the statue, the statue's place on it, the progress board
// in front (pieces built out of the total, or "COMPLETE", a padlock until
// then, and the price a mine fetches afterwards) and the site's speech bubble.
#include "engine/core/MathTypes.h"

namespace zv {
class MonumentRegion;
class Transform;
}  // namespace zv

namespace zv::content {

// The monument site at `local` (the plinth's top) under `parent`.
MonumentRegion* BuildMonumentRegion(Transform& parent, const Vector3& local);

}  // namespace zv::content
