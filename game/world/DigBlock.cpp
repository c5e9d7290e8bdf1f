#include "game/world/DigBlock.h"

#include <utility>

#include "engine/core/Random.h"
#include "game/data/GameFormula.h"
#include "game/world/DigPlane.h"
#include "game/world/DigTile.h"
#include "game/world/Land.h"
#include "game/world/WorldPawn.h"

namespace zv {
namespace {
// Below this draw an ordinary layer's tile holds scattered gems.
constexpr float kScatteredGemRate = 0.05f;
// Below this draw such a tile holds two gems rather than one.
constexpr float kTwoGemsRate = 0.2f;
}  // namespace

void DigBlock::Init(DigPlane& plane) {
  digPlane = &plane;
  digTileList.clear();
  int i = 0;
  gameObject()->ForEachComponentInChildren<DigTile>(true, [&](DigTile& tile) {
    tile.SetBlock(*this);
    tile.digTileId = i;
    // Switching a tile of an inactive block wakes nothing (blocks are made inactive).
    tile.gameObject()->SetActive(!plane.IsTileDigged(i));
    digTileList.emplace_back(&tile);
    ++i;
  });
}

void DigBlock::ResetForReuse() {
  digPlane = nullptr;
  effectGroup = nullptr;
  digTileList.clear();
  gameObject()->ForEachComponentInChildren<DigTile>(true, [](DigTile& tile) { tile.ResetForReuse(); });
}

void DigBlock::SetMat(const std::shared_ptr<Material>& mat) {
  for (const Ref<DigTile>& tile : digTileList)
    if (tile) tile->SetMat(mat);
}

void DigBlock::Dig(DigTile&, int tileId) {
  // The blows crack the stone round the dug tile (before the land may finish
  // the layer and retire the block).
  const int row = tileId / 5, col = tileId % 5;
  for (const auto& [dr, dc] : {std::pair{-1, 0}, std::pair{1, 0}, std::pair{0, -1}, std::pair{0, 1}}) {
    const int r = row + dr, c = col + dc;
    const size_t id = static_cast<size_t>(5 * r + c);
    if (r >= 0 && r < 5 && c >= 0 && c < 5 && id < digTileList.size())
      if (DigTile* next = digTileList[id].get()) next->Crack();
  }
  if (DigPlane* plane = digPlane.get()) plane->RecordDugTile(tileId);
}

bool DigBlock::IsTileDigged(int tileId) const {
  const DigPlane* plane = digPlane.get();
  return plane && plane->IsTileDigged(tileId);
}

void DigBlock::GetUndigTile(std::vector<DigTile*>& out) const {
  out.clear();
  for (const Ref<DigTile>& tile : digTileList)
    if (tile && !IsTileDigged(tile->digTileId)) out.push_back(tile.get());
}

void DigBlock::GenerateMine(const GameObject& mineTemplate, const std::shared_ptr<Material>& dark,
                            const std::shared_ptr<Material>& light, const std::shared_ptr<Material>& blink) {
  std::vector<DigTile*> tiles;
  GetUndigTile(tiles);
  for (DigTile* tile : tiles)
    if (Random::value() <= GameFormula::mineGenerateRate)
      tile->GenerateMine(mineTemplate, dark, light, blink, Random::Range(1, 4));
}

void DigBlock::GenerateDiamond(const GameObject& diamondTemplate, bool isDiamondTile) {
  std::vector<DigTile*> tiles;
  GetUndigTile(tiles);
  for (DigTile* tile : tiles) {
    const float r = Random::value();
    if (isDiamondTile) {
      if (r <= GameFormula::mineGenerateRate) tile->GenerateDiamond(diamondTemplate, 1);
    } else if (r < kScatteredGemRate) {
      tile->GenerateDiamond(diamondTemplate, Random::value() < kTwoGemsRate ? 2 : 1);
    }
  }
}

void DigBlock::GenerateGold(const GameObject& goldTemplate) {
  std::vector<DigTile*> tiles;
  GetUndigTile(tiles);
  for (DigTile* tile : tiles)
    if (Random::value() <= GameFormula::mineGenerateRate) tile->GenerateGold(goldTemplate, Random::Range(1, 3));
}

void DigBlock::GenerateMagnet(const GameObject& magnetTemplate) {
  const DigPlane* plane = digPlane.get();
  const Land* land = plane ? plane->digLand.get() : nullptr;
  if (!land || land->GetMagnetState() != Magnet::MagnetState::None) return;
  if (WorldPawn* player = WorldPawn::ThePlayer(); player && player->IsMagnetBoostOn()) return;
  if (Random::value() >= GameFormula::magnetGenerateRate) return;
  std::vector<DigTile*> tiles;
  GetUndigTile(tiles);
  if (tiles.empty()) return;
  // The engine's integer range excludes its upper end, so the last undug tile
  // never gets the magnet unless it is the only one.
  const int count = static_cast<int>(tiles.size());
  const int at = count == 1 ? 0 : Random::Range(0, count - 1);
  tiles[static_cast<size_t>(at)]->GenerateMagnet(magnetTemplate);
}

}  // namespace zv
