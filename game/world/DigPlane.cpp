/*
 * Manages one layer's tile block from creation to retirement and passes the land's requests on to
 * it. Init ties the layer to its land, EnsureDigBlock obtains a block when one is first needed,
 * ActivateDigBlock swaps it in for the front slab, and HideDigBlock gives it up for good. Which
 * tiles are dug is kept by the land, so those questions and records are forwarded there.
 */
#include "game/world/DigPlane.h"

#include "engine/core/Resources.h"
#include "engine/render/Renderer.h"
#include "game/world/DigBlock.h"
#include "game/world/Land.h"

namespace zv {

void DigPlane::Init(Land& land, int _planeIdx, bool is_empty) {
  // Land and index must be set before the block's Init, which asks this layer which tiles are
  // already dug.
  digLand = &land;
  planeIdx = _planeIdx;
  isEmpty_ = is_empty;
  if (is_empty) return;
  if (DigBlock* block = digBlock.get()) block->Init(*this);
  if (frontBlock) frontBlock->SetActive(true);
}

void DigPlane::SetMat(const std::shared_ptr<Material>& block_mat, const std::shared_ptr<Material>& tile_mat,
                      bool is_empty) {
  // The walls are painted even on an empty layer, which has no tiles or slab to paint.
  if (Renderer* walls = planeBlock.get()) walls->SetSharedMaterial(block_mat);
  if (is_empty) return;
  SetTileMat(tile_mat);
  if (frontBlock)
    if (auto* slab = frontBlock->GetComponent<Renderer>()) slab->SetSharedMaterial(block_mat);
}

void DigPlane::SetTileMat(const std::shared_ptr<Material>& tile_mat) {
  // Remembered even when there is no block yet, so EnsureDigBlock can apply it later.
  tileMat_ = tile_mat;
  if (DigBlock* block = digBlock.get()) block->SetMat(tile_mat);
}

bool DigPlane::IsTileDigged(int tileId) const {
  const Land* land = digLand.get();
  return land && land->IsTileDigged(planeIdx, tileId);
}

void DigPlane::RecordDugTile(int tileId) {
  if (Land* land = digLand.get()) land->RecordDugTile(tileId);
}

void DigPlane::HideDigBlock() {
  // Set even if no block was ever made, so EnsureDigBlock returns null from now on.
  blockRemoved_ = true;
  if (DigBlock* block = digBlock.get()) {
    // Effects still playing (and pooled for reuse) live on under the layer.
    if (Transform* effects = block->effectGroup.get()) {
      // Moved out before the block is retired or destroyed, otherwise the effects would go with
      // it.
      effects->SetParent(transform(), true);
      finishedEffects_ = effects;
    }
    // The land keeps the block for a layer to come; it leaves at the end of
    // the frame as a destroyed one would.
    if (Land* land = digLand.get())
      land->RetireBlock(*block);
    else
      Destroy(block->gameObject());
    digBlock = nullptr;
  }
  if (frontBlock) {
    Destroy(frontBlock.get());
    frontBlock = nullptr;
  }
}

// Reuses a block from the land before copying the template. If the template cannot be loaded it
// returns null and changes no flag, so a later call tries again.
DigBlock* DigPlane::EnsureDigBlock() {
  if (isEmpty_ || blockRemoved_) return nullptr;
  if (!digBlock) {
    Land* land = digLand.get();
    digBlock = land ? land->ReuseBlock(*this) : nullptr;
    if (!digBlock) {
      const GameObject* blockTemplate = Resources::Load<GameObject>(kBlockPath);
      if (!blockTemplate) return nullptr;
      GameObject* go = Instantiate(blockTemplate, transform());
      // A new copy stays hidden behind the slab until ActivateDigBlock shows it.
      go->SetActive(false);
      digBlock = go->GetComponent<DigBlock>();
    }
    if (!digBlock) return nullptr;
    // Init fills the tile list that SetMat walks, so the material has to come second.
    digBlock->Init(*this);
    if (tileMat_) digBlock->SetMat(tileMat_);
  }
  return digBlock.get();
}

// Only the reference is dropped: the group stays parented to the layer until the caller moves it,
// and a second call returns null.
Transform* DigPlane::TakeFinishedEffects() {
  Transform* effects = finishedEffects_.get();
  finishedEffects_ = nullptr;
  return effects;
}

void DigPlane::ActivateDigBlock() {
  DigBlock* block = EnsureDigBlock();
  // Without a block the slab is left as it is.
  if (!block) return;
  block->gameObject()->SetActive(true);
  // The tiles now stand where the slab was.
  if (frontBlock) frontBlock->SetActive(false);
}

// Placing items may create the block early, still inactive; on an empty or finished layer the
// request is dropped. The other Generate methods work the same way.
void DigPlane::GenerateMine(const GameObject& mineTemplate, const std::shared_ptr<Material>& dark,
                            const std::shared_ptr<Material>& light, const std::shared_ptr<Material>& blink) {
  if (DigBlock* block = EnsureDigBlock()) block->GenerateMine(mineTemplate, dark, light, blink);
}

void DigPlane::GenerateDiamond(const GameObject& diamondTemplate, bool isDiamondTile) {
  if (DigBlock* block = EnsureDigBlock()) block->GenerateDiamond(diamondTemplate, isDiamondTile);
}

void DigPlane::GenerateGold(const GameObject& goldTemplate) {
  if (DigBlock* block = EnsureDigBlock()) block->GenerateGold(goldTemplate);
}

void DigPlane::GenerateMagnet(const GameObject& magnetTemplate) {
  if (DigBlock* block = EnsureDigBlock()) block->GenerateMagnet(magnetTemplate);
}

}  // namespace zv
