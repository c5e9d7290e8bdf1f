#include "game/world/DigTile.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Random.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "game/core/GameManager.h"
#include "game/world/DigBlock.h"
#include "game/world/DigPlane.h"
#include "game/world/DigTrigger.h"
#include "game/world/Land.h"
#include "game/world/Magnet.h"
#include "game/world/Mine.h"
#include "game/world/Pickup.h"
#include "game/world/WorldPawn.h"

namespace zv {
namespace {
constexpr float kRecordMineDelay = 1.f;  // real seconds from release to the land's list
// Hidden items lie in the tile's top face; they are drawn this far lower (world
// units), set into the stone with only a cap showing, so nothing in an undug
// tile looks loose. Physics keeps the true place, so a release is unchanged.
constexpr float kOreSunk = 0.07f;     // an ore chunk, 0.25 across
constexpr float kHolderSunk = 0.08f;  // a gem or gold holder and its piece

// Draws every mesh of `item` `sunk` units lower in the world than it stands
// (0: where it stands).
void SetIntoStone(GameObject& item, float sunk) {
  item.ForEachComponentInChildren<MeshRenderer>(true, [sunk](MeshRenderer& r) {
    const Matrix4& world = r.transform()->localToWorldMatrix();
    r.SetDrawTransform(sunk == 0.f ? Matrix4{1.f}
                                   : glm::inverse(world) * glm::translate(Matrix4{1.f}, {0, -sunk, 0}) * world);
  });
}

// Frees a released item's body: collider on, dynamic, and (when push > 0)
// pushed up at the world origin, as the dig has always done (the off-centre
// push gives the item its tumble).
void ReleaseBody(GameObject& item, Collider* collider, float push) {
  SetIntoStone(item, 0.f);
  if (collider) collider->SetEnabled(true);
  if (auto* rb = item.GetComponent<RigidBody>()) {
    rb->SetIsKinematic(false);
    if (push > 0.f) rb->AddForceAtPosition({0, push, 0}, {0, 0, 0});
  }
}
}  // namespace

void DigTile::SetMat(const std::shared_ptr<Material>& mat) {
  if (auto* r = GetComponent<Renderer>()) r->SetSharedMaterial(mat);
  if (auto* trigger = gameObject()->GetComponentInChildren<DigTrigger>(true)) trigger->SetParticleMat(mat);
  ShowCracks();
}

void DigTile::SetBlock(DigBlock& block) {
  digBlock = &block;
  crackStage_ = 0;
  ShowCracks();
}

void DigTile::Crack() {
  if (digged || crackStage_ + 1 >= kCrackStages) return;
  ++crackStage_;
  ShowCracks();
}

void DigTile::ShowCracks() {
  auto* r = GetComponent<MeshRenderer>();
  if (!r) return;
  const float u = 0.5f * static_cast<float>(crackStage_ % 2), v = 0.5f * static_cast<float>(crackStage_ / 2);
  r->SetUvRect({u, v, 0.5f, 0.5f});
}

Transform* DigTile::ItemAnchor() const {
  Transform* t = transform();
  return t->childCount() > 0 ? t->GetChild(0) : t;
}

Transform* DigTile::LayerTransform() const {
  DigBlock* block = digBlock.get();
  Transform* blockT = block ? block->transform() : transform()->parent();
  return blockT && blockT->parent() ? blockT->parent() : blockT;
}

GameObject* DigTile::PlaceItem(const GameObject& itemTemplate, float scale, Land* minePool) const {
  GameObject* item = minePool ? minePool->ReuseMine(*ItemAnchor()) : nullptr;
  if (!item) item = Instantiate(&itemTemplate, ItemAnchor());
  item->transform()->SetLocalScale({scale, scale, scale});
  const float u = Random::value(), v = Random::value();
  item->transform()->SetLocalPosition({0.9f * u - 0.45f, 0.24f, 0.9f * v - 0.45f});
  return item;
}

void DigTile::ClearHidden(std::vector<Ref<GameObject>>& items) {
  for (const Ref<GameObject>& item : items)
    if (item) Destroy(item.get());
  items.clear();
}

static int LandIndexOf(const DigTile& tile) {
  const DigBlock* block = tile.digBlock.get();
  const DigPlane* plane = block ? block->digPlane.get() : nullptr;
  const Land* land = plane ? plane->digLand.get() : nullptr;
  return land ? land->landIdx : 0;
}

void DigTile::GenerateMine(const GameObject& mineTemplate, const std::shared_ptr<Material>& dark,
                           const std::shared_ptr<Material>& light, const std::shared_ptr<Material>& blink,
                           int mine_count) {
  ClearHidden(mineList);
  const int land = LandIndexOf(*this);
  const DigBlock* block = digBlock.get();
  const DigPlane* plane = block ? block->digPlane.get() : nullptr;
  Land* owner = plane ? plane->digLand.get() : nullptr;
  for (int i = 0; i < mine_count; ++i) {
    GameObject* go = PlaceItem(mineTemplate, 0.25f, owner);
    SetIntoStone(*go, kOreSunk);
    if (auto* mine = go->GetComponent<Mine>()) {
      mine->mineState = Mine::MineState::Create;
      mine->landIdx = land;
      mine->SetMat(dark, light, blink);
    }
    mineList.emplace_back(go);
  }
}

void DigTile::GenerateDiamond(const GameObject& diamondTemplate, int count) {
  GeneratePickups(diamondList, diamondTemplate, count);
}

void DigTile::GenerateGold(const GameObject& goldTemplate, int count) {
  GeneratePickups(goldList, goldTemplate, count);
}

void DigTile::GeneratePickups(std::vector<Ref<GameObject>>& holders, const GameObject& holderTemplate, int count) {
  ClearHidden(holders);
  const int land = LandIndexOf(*this);
  for (int i = 0; i < count; ++i) {
    GameObject* go = PlaceItem(holderTemplate, 0.5f);
    SetIntoStone(*go, kHolderSunk);
    // The gem or gold piece sits inside its holder.
    if (auto* piece = go->GetComponentInChildren<Pickup>(true)) {
      piece->state = Pickup::State::Create;
      piece->landIdx = land;
    }
    holders.emplace_back(go);
  }
}

void DigTile::GenerateMagnet(const GameObject& magnetTemplate) {
  if (magnet) Destroy(magnet->gameObject());
  GameObject* go = Instantiate(&magnetTemplate, ItemAnchor());
  go->SetActive(false);
  magnet = go->GetComponent<Magnet>();
  const int land = LandIndexOf(*this);
  if (magnet) {
    magnet->magnetState = Magnet::MagnetState::Create;
    magnet->landIdx = land;
  }
  DigBlock* block = digBlock.get();
  DigPlane* plane = block ? block->digPlane.get() : nullptr;
  if (Land* owner = plane ? plane->digLand.get() : nullptr) owner->SetMagetState(Magnet::MagnetState::Create);
}

bool DigTile::IsCurrentDepth() const {
  const DigBlock* block = digBlock.get();
  const DigPlane* plane = block ? block->digPlane.get() : nullptr;
  const Land* land = plane ? plane->digLand.get() : nullptr;
  return land && plane->planeIdx == land->digDepth;
}

void DigTile::ReleaseMines(Transform* layer) {
  DigBlock* block = digBlock.get();
  DigPlane* plane = block ? block->digPlane.get() : nullptr;
  Land* land = plane ? plane->digLand.get() : nullptr;
  for (const Ref<GameObject>& go : mineList) {
    if (!go) continue;
    go->transform()->SetParent(layer, true);
    ReleaseBody(*go, go->GetComponent<SphereCollider>(), hight);
    Mine* mine = go->GetComponent<Mine>();
    if (!mine) continue;
    mine->InitNormal();
    if (!land) continue;
    // The mine joins its land's list a second later (real time), unless it was
    // taken or turned magnetic meanwhile. The call belongs to the land (it goes
    // with it; the mine's land index names it), so only the mine is checked: a
    // pointer and its handle fit the call's own storage, where Refs would take
    // the heap at every dig.
    const ObjectHandle handle = mine->handle();
    land->InvokeRealtime("RecordMine", kRecordMineDelay, [mine, handle] {
      if (!Object::IsAlive(handle) || !mine->CanCollect()) return;
      if (Land* home = GameManager::Instance()->GetLand(mine->landIdx)) home->RecordMine(*mine);
    });
  }
  mineList.clear();
}

void DigTile::ReleasePickups(Transform* layer, std::vector<Ref<GameObject>>& holders, bool isGold) {
  for (const Ref<GameObject>& holder : holders) {
    if (!holder) continue;
    Pickup* piece = holder->GetComponentInChildren<Pickup>(true);
    if (!piece) {
      Destroy(holder.get());
      continue;
    }
    piece->state = Pickup::State::Normal;
    GameObject& go = *piece->gameObject();
    go.transform()->SetParent(layer, true);
    if (isGold) go.transform()->SetLocalScale({0.25f, 0.25f, 0.25f});
    ReleaseBody(go, go.GetComponent<Collider>(), hight);
    if (piece->effect) piece->effect->Play();
    // The piece has left its holder.
    if (&go != holder.get()) Destroy(holder.get());
  }
  holders.clear();
}

void DigTile::ReleaseMagnet(Transform* layer) {
  if (!magnet) return;
  GameObject& go = *magnet->gameObject();
  go.SetActive(true);
  go.transform()->SetParent(layer, true);
  magnet->magnetState = Magnet::MagnetState::Normal;
  DigBlock* block = digBlock.get();
  DigPlane* plane = block ? block->digPlane.get() : nullptr;
  if (Land* land = plane ? plane->digLand.get() : nullptr) land->SetMagetState(Magnet::MagnetState::Normal);
  ReleaseBody(go, go.GetComponent<SphereCollider>(), 0.f);
  magnet = nullptr;
}

void DigTile::TriggerDig(Collider& person) {
  if (digged) return;
  Transform* layer = LayerTransform();
  ReleaseMines(layer);
  ReleasePickups(layer, diamondList, false);
  ReleasePickups(layer, goldList, true);
  ReleaseMagnet(layer);
  // The land may finish the layer here, which destroys the block (at the end of the frame).
  if (DigBlock* block = digBlock.get()) block->Dig(*this, digTileId);
  if (WorldPawn* pawn = person.gameObject()->GetComponentInParent<WorldPawn>()) pawn->Dig();
  digged = true;
  gameObject()->SetActive(false);
}

bool DigTile::HidesItems() const {
  const Transform* anchor = ItemAnchor();
  return anchor != transform() && anchor->childCount() > 0;
}

void DigTile::ResetForReuse() {
  digBlock = nullptr;
  mineList.clear();
  diamondList.clear();
  goldList.clear();
  belongWorker = nullptr;
  digged = false;
  magnet = nullptr;
  digTrigger_ = nullptr;
  if (auto* trigger = gameObject()->GetComponentInChildren<DigTrigger>(true)) trigger->tile = this;
}

Transform* DigTile::DigTriggerTransform() const {
  if (!digTrigger_) {
    const auto* trigger = gameObject()->GetComponentInChildren<DigTrigger>(true);
    digTrigger_ = Ref<Transform>(trigger ? trigger->transform() : transform());
  }
  return digTrigger_.get();
}

}  // namespace zv
