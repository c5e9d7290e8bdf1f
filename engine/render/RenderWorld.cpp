/*
 * Keeps the renderer arrays, the label list and a pool of reference-counted batches in step with
 * the scene. Adding and removing edit the lists at once, while later changes only queue an index
 * or a moved transform for Refresh to work through. One index means the same renderer in cull_,
 * data_ and info_, and the owner stores it too, so whatever moves a slot must update all four.
 * Removal fills the hole with the last element, which can leave stale indices in the queues;
 * Refresh filters these by range and, for renderers, by the dirty flag.
 */
#include "engine/render/RenderWorld.h"

#include <bit>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/render/Mesh.h"
#include "engine/render/TextMesh.h"

namespace zv {

RenderWorld& RenderWorld::Current() {
  // A runtime must be current here, since the world is made inside it; Existing can be asked
  // without one.
  Runtime* rt = Runtime::Current();
  RenderWorld* w = rt->GetSystem<RenderWorld>();
  return w ? *w : rt->AddSystem<RenderWorld>();
}

RenderWorld* RenderWorld::Existing() {
  Runtime* rt = Runtime::Current();
  return rt ? rt->GetSystem<RenderWorld>() : nullptr;
}

RenderSettings& RenderSettings::Current() {
  if (Runtime::Current()) return RenderWorld::Current().settings;
  // Settings changed while no runtime is current stay in this one object and are not carried into
  // a world made later.
  static RenderSettings fallback;
  return fallback;
}

RenderWorld::~RenderWorld() {
  // Objects normally file out before the systems go; whatever is left stops being watched.
  for (const SlotInfo& info : info_) moved_.UnwatchAll(*info.gameObject->transform());
  for (const TextEntry& e : textEntries_) {
    moved_.UnwatchAll(*e.mesh->transform());
    // AddTextMesh takes any other value as already filed and returns early.
    e.mesh->entry_ = TextMesh::kNoEntry;
  }
}

void RenderWorld::AddTextMesh(TextMesh* t) {
  if (t->entry_ != TextMesh::kNoEntry) return;
  t->entry_ = uint32_t(textEntries_.size());
  // The layer bit stays 0 until UpdateText handles the index queued below, so the label can first
  // show after the next Refresh.
  textEntries_.push_back({{0, 0, 0}, 0, {0, 0, 0}, t});
  moved_.Watch(*t->transform());
  changedTexts_.push_back(t->entry_);
}

void RenderWorld::RemoveTextMesh(TextMesh* t) {
  const uint32_t i = t->entry_;
  if (i >= textEntries_.size() || textEntries_[i].mesh != t) return;
  if (i + 1 != textEntries_.size()) {  // the last entry fills the hole
    textEntries_[i] = textEntries_.back();
    textEntries_[i].mesh->entry_ = i;
    // An index queued earlier for the moved entry names its old place, now past the end, so the
    // new place is queued.
    changedTexts_.push_back(i);
  }
  textEntries_.pop_back();
  t->entry_ = TextMesh::kNoEntry;
  moved_.Unwatch(*t->transform());
}

void RenderWorld::MarkTextChanged(TextMesh* t) {
  if (t->entry_ < textEntries_.size() && textEntries_[t->entry_].mesh == t) changedTexts_.push_back(t->entry_);
}

void RenderWorld::UpdateText(uint32_t entry) {
  TextEntry& e = textEntries_[entry];
  const bool shows = e.mesh->Prepare(e.lo, e.hi);
  e.layerBit = shows ? 1u << (e.mesh->gameObject()->layer() & 31) : 0u;
}

void RenderWorld::AddBatched(BatchedRenderer* r) {
  if (r->slot_ != BatchedRenderer::kNoSlot) return;
  r->slot_ = uint32_t(cull_.size());
  cull_.push_back({{0, 0, 0}, 0, {0, 0, 0}, ~0u});
  data_.emplace_back();
  info_.push_back({r, r->gameObject(), true, Matrix4(1.f), {}});
  moved_.Watch(*r->transform());
  // Describes at once, so the new slot has its batch, box and matrix without waiting for Refresh.
  UpdateSlot(r->slot_, true);
}

uint32_t RenderWorld::batchedLayers() const {
  uint32_t bits = 0;
  for (uint32_t layer = 0; layer < 32; ++layer)
    if (layerSlots_[layer]) bits |= 1u << layer;
  return bits;
}

void RenderWorld::SetLayerBit(CullEntry& cull, uint32_t bit) {
  if (cull.layerBit == bit) return;
  // At most one bit is set, so the count of trailing zeros is the layer: 32 gives layer 5. These
  // counts let batchedLayers answer without walking the renderers.
  if (cull.layerBit) --layerSlots_[std::countr_zero(cull.layerBit)];
  if (bit) ++layerSlots_[std::countr_zero(bit)];
  cull.layerBit = bit;
}

void RenderWorld::RemoveBatched(BatchedRenderer* r) {
  const uint32_t slot = r->slot_;
  if (slot == BatchedRenderer::kNoSlot || slot >= cull_.size() || info_[slot].owner != r) return;
  SetLayerBit(cull_[slot], 0);
  if (cull_[slot].batch != ~0u) ReleaseBatch(cull_[slot].batch);
  const uint32_t last = uint32_t(cull_.size() - 1);
  if (slot != last) {  // move the last slot into the hole
    cull_[slot] = cull_[last];
    data_[slot] = data_[last];
    info_[slot] = info_[last];
    info_[slot].owner->slot_ = slot;
    // Its entry in changed_ holds the old index, and its dirty flag makes MarkBatchedChanged
    // return early, so without this push it would stay out of date.
    if (info_[slot].dirty) changed_.push_back(slot);
  }
  cull_.pop_back();
  data_.pop_back();
  info_.pop_back();
  r->slot_ = BatchedRenderer::kNoSlot;
  moved_.Unwatch(*r->transform());
}

void RenderWorld::MarkBatchedChanged(BatchedRenderer* r) {
  const uint32_t slot = r->slot_;
  if (slot >= info_.size() || info_[slot].dirty) return;
  info_[slot].dirty = true;
  changed_.push_back(slot);
}

uint32_t RenderWorld::AcquireBatch(const BatchKey& key) {
  if (auto it = batchIndex_.find(key); it != batchIndex_.end()) {
    ++batches_[it->second].refs;  // an idle batch comes back as it was
    return it->second;
  }
  uint32_t id;
  if (!freeBatches_.empty()) {
    id = freeBatches_.back();
    freeBatches_.pop_back();
  } else {
    id = uint32_t(batches_.size());
    batches_.emplace_back();
  }
  batches_[id] = {key, 1, false};
  batchIndex_.emplace(key, id);
  return id;
}

void RenderWorld::ReleaseBatch(uint32_t batch) {
  Batch& b = batches_[batch];
  // A batch taken again while idle keeps its flag and its place on the list, so releasing it once
  // more must not list it twice.
  if (--b.refs > 0 || b.idle) return;
  // Kept under its key: nothing draws a batch without instances, and a key whose
  // objects were freed only matches objects made at the same addresses, which
  // draw with this batch just as well.
  if (idleBatches_.size() >= kMaxIdleBatches) SweepIdleBatches();
  if (idleBatches_.capacity() == 0) idleBatches_.reserve(kMaxIdleBatches);
  b.idle = true;
  idleBatches_.push_back(batch);
}

void RenderWorld::SweepIdleBatches() {
  for (uint32_t id : idleBatches_) {
    Batch& b = batches_[id];
    b.idle = false;
    if (b.refs > 0) continue;  // taken again meanwhile
    // The index entry goes before the key is cleared, because it is looked up by that key.
    batchIndex_.erase(b.key);
    b.key = {};
    freeBatches_.push_back(id);
  }
  idleBatches_.clear();
}

void RenderWorld::UpdateSlot(uint32_t slot, bool describe) {
  SlotInfo& info = info_[slot];
  CullEntry& cull = cull_[slot];
  InstanceData& data = data_[slot];
  const Transform* t = info.gameObject->transform();
  if (describe) {
    info.dirty = false;
    InstanceSource src;
    const bool drawn = info.owner->Describe(src) && src.mesh && src.material;
    // The new batch is taken before the old one is released: with an unchanged key a sole user
    // goes from 1 reference to 2 and back, and the batch never turns idle.
    const uint32_t newBatch = drawn ? AcquireBatch({src.mesh, src.material, src.texture}) : ~0u;
    if (cull.batch != ~0u) ReleaseBatch(cull.batch);
    cull.batch = newBatch;
    if (drawn) {
      info.local = src.local;
      info.localBounds = src.mesh->bounds();
      data.color = {src.color.r, src.color.g, src.color.b, src.color.a};
      data.uvRect = src.uvRect;
    }
  }
  // After a move alone, the local matrix and bounds kept from the last Describe are reused.
  data.world = t->localToWorldMatrix() * info.local;
  const Bounds wb = info.localBounds.Transformed(data.world);
  cull.lo = wb.min();
  cull.hi = wb.max();
  // Bit 0 keeps a slot without a batch off all layers; the mask keeps the shift within 32 bits.
  SetLayerBit(cull, cull.batch == ~0u ? 0u : 1u << (info.gameObject->layer() & 31));
}

void RenderWorld::Refresh() {
  for (uint32_t slot : changed_)
    if (slot < info_.size() && info_[slot].dirty) UpdateSlot(slot, true);
  changed_.clear();
  // Every listed transform has its matrix read here (UpdateSlot), so it is clean
  // when the list is cleared and its next move lists it again.
  for (Transform* t : moved_.changed()) {
    for (const auto& c : t->gameObject()->components()) {
      if (auto* r = dynamic_cast<BatchedRenderer*>(c.get())) {
        if (r->slot_ < info_.size() && info_[r->slot_].owner == r) UpdateSlot(r->slot_, false);
      } else if (auto* label = dynamic_cast<TextMesh*>(c.get())) {
        if (label->entry_ < textEntries_.size()) UpdateText(label->entry_);
      }
    }
    t->localToWorldMatrix();  // clean even when no renderer of it was found
  }
  moved_.ClearChanged();
  for (uint32_t i : changedTexts_)
    if (i < textEntries_.size()) UpdateText(i);
  changedTexts_.clear();
}

}  // namespace zv
