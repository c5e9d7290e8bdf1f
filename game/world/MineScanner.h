#pragma once
// MineScanner: a character's reach for free mines. Every frame it offers the
// character each free mine of the character's land lying within the collect
// radius; the character decides whether it has room.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace zv {

class Mine;
class WorldPawn;

class MineScanner : public Component {
 public:
  Ref<WorldPawn> pawn;         // the character it belongs to (set in the template, or found in the parents)
  float scannerRadius = 0.f;   // collect radius, horizontal (x and z), units; authored
  float magneticRadius = 0.f;  // magnet radius, in space, units; authored
  static constexpr float kMaxCollectHeight = 2.f;  // the collect reach up and down, units

  // The mine lies within collect reach: horizontally within the radius, at most 2 above or below.
  bool CheckCollectDistance(const Mine& mine) const;
  // The mine lies within the magnet radius.
  bool CheckMagneticDistance(const Mine& mine) const;

  void Awake() override;
  void Update() override;

 private:
  std::vector<Ref<Mine>> scan_;  // the land's list, copied each frame (taking a mine edits the land's own)
};

}  // namespace zv
