/*
 * Update walks a copy of the land's mine list and offers the free ones in reach to the owner. The
 * two distance checks also serve Mine, which uses them to start and finish its magnetic flight.
 */
#include "game/world/MineScanner.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "game/core/GameManager.h"
#include "game/world/Land.h"
#include "game/world/Mine.h"
#include "game/world/WorldPawn.h"

namespace zv {

void MineScanner::Awake() {
  if (!pawn) pawn = gameObject()->GetComponentInParent<WorldPawn>();
  // The scanner's own collider only marks its reach in the template; the scan is by distance.
  if (auto* c = GetComponent<Collider>()) c->SetEnabled(false);
}

bool MineScanner::CheckCollectDistance(const Mine& mine) const {
  const Vector3 d = mine.transform()->position() - transform()->position();
  // Squared lengths spare a root: with radius 3, an offset of (2, 1, 2) gives 8 <= 9 and a height
  // of 1, so it is in reach.
  return d.x * d.x + d.z * d.z <= scannerRadius * scannerRadius && std::abs(d.y) <= kMaxCollectHeight;
}

bool MineScanner::CheckMagneticDistance(const Mine& mine) const {
  const Vector3 d = mine.transform()->position() - transform()->position();
  return glm::dot(d, d) <= magneticRadius * magneticRadius;
}

void MineScanner::Update() {
  WorldPawn* owner = pawn.get();
  GameManager* registry = GameManager::Instance();
  Land* land = owner && registry ? registry->GetLand(owner->landIdx) : nullptr;
  if (!land) return;
  land->FindMines(scan_);
  for (const Ref<Mine>& ref : scan_) {
    Mine* mine = ref.get();
    // Checked per mine, since taking an earlier one may have changed the rest.
    if (mine && mine->CanCollect() && CheckCollectDistance(*mine)) owner->CollectMine(*mine);
  }
}

}  // namespace zv
