#pragma once
// RenderWorld: what there is to draw in the current runtime, kept up to date by
// the drawing components themselves (they file in when enabled and out when
// disabled). Batched renderers live in flat arrays: culling reads 32 bytes per
// renderer and copies the instance data of those in view, so a frame costs
// little more than the objects on screen. Plain data, no GL: headless runs
// keep it too, and the renderer only reads it.
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/core/RuntimeSystem.h"
#include "engine/core/TransformWatcher.h"
#include "engine/render/BatchedRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/UiAtlas.h"

namespace zv {

class Camera;
class GameObject;
class ParticleSystem;
class TrailRenderer;
class TextMesh;
class CanvasSource;

// One instance as the GPU reads it (96 bytes).
struct InstanceData {
  Matrix4 world{1.f};
  Vector4 color{1, 1, 1, 1};
  Vector4 uvRect{0, 0, 1, 1};
};

// A mesh, material and texture drawn together in one instanced call.
struct BatchKey {
  const Mesh* mesh = nullptr;
  const Material* material = nullptr;
  const Texture* texture = nullptr;
  bool operator==(const BatchKey&) const = default;
};

// What the last frame cost (filled by the renderer; zero when headless).
struct RenderStats {
  int drawCalls = 0;
  int instances = 0;
  int triangles = 0;
  int cameras = 0;
};

class RenderWorld : public RuntimeSystem {
 public:
  struct CullEntry {
    Vector3 lo;
    uint32_t layerBit;  // 0 while the renderer has nothing to draw
    Vector3 hi;
    uint32_t batch;
  };

  // The render world of the current runtime, made on first use.
  static RenderWorld& Current();
  // The current runtime's render world, or null when nothing has filed in yet.
  static RenderWorld* Existing();
  RenderWorld() = default;
  ~RenderWorld() override;

  RenderSettings settings;
  RenderStats stats;
  // Where interface and world-text pictures are gathered to draw in few calls.
  UiAtlas uiAtlas;

  // --- cameras -------------------------------------------------------------------------
  void AddCamera(Camera* c) { Insert(cameras_, c); }
  void RemoveCamera(Camera* c) { Erase(cameras_, c); }
  const std::vector<Camera*>& cameras() const { return cameras_; }

  // --- batched renderers -------------------------------------------------------------------
  void AddBatched(BatchedRenderer* r);
  void RemoveBatched(BatchedRenderer* r);
  void MarkBatchedChanged(BatchedRenderer* r);
  // Brings moved and changed renderers up to date; the renderer calls it once a frame.
  // It visits only what changed: renderers marked changed, and those whose
  // transform moved or whose object changed layer (their transforms are watched).
  void Refresh();
  size_t batchedCount() const { return cull_.size(); }
  // Layers (bit per layer) on which at least one batched renderer draws: a view
  // of other layers (the interface camera's world pass, the UI-layer pass of a
  // world camera while nothing flies to the interface) skips the walk.
  uint32_t batchedLayers() const;
  const std::vector<CullEntry>& cullEntries() const { return cull_; }
  const std::vector<InstanceData>& instanceData() const { return data_; }
  const BatchKey& batchKey(uint32_t batch) const { return batches_[batch].key; }
  size_t batchCount() const { return batches_.size(); }

  // --- other drawables (few; plain lists) ------------------------------------------------------
  void AddParticleSystem(ParticleSystem* p) { Insert(particles_, p); }
  void RemoveParticleSystem(ParticleSystem* p) { Erase(particles_, p); }
  const std::vector<ParticleSystem*>& particleSystems() const { return particles_; }
  void AddTrail(TrailRenderer* t) { Insert(trails_, t); }
  void RemoveTrail(TrailRenderer* t) { Erase(trails_, t); }
  const std::vector<TrailRenderer*>& trails() const { return trails_; }
  // World labels, with their world box and layer kept flat like the batched
  // renderers': a camera tests the box and touches only the labels in its view.
  struct TextEntry {
    Vector3 lo;
    uint32_t layerBit;  // 0 while the label shows nothing
    Vector3 hi;
    TextMesh* mesh;
  };
  void AddTextMesh(TextMesh* t);
  void RemoveTextMesh(TextMesh* t);
  // The label's layout changed: its box is made again before the next frame.
  void MarkTextChanged(TextMesh* t);
  const std::vector<TextEntry>& textEntries() const { return textEntries_; }
  void AddCanvas(CanvasSource* c) { Insert(canvases_, c); }
  void RemoveCanvas(CanvasSource* c) { Erase(canvases_, c); }
  const std::vector<CanvasSource*>& canvases() const { return canvases_; }

 private:
  struct SlotInfo {
    BatchedRenderer* owner;
    GameObject* gameObject;
    bool dirty;  // Describe must be read again
    Matrix4 local;
    Bounds localBounds;
  };
  struct Batch {
    BatchKey key;
    uint32_t refs = 0;
    bool idle = false;  // on idleBatches_, waiting to be taken again or swept
  };
  // Batches whose last renderer went away stay filed under their key for a
  // while, so that a renderer hidden and shown again (a blinking hint) finds
  // its batch without a new index node; past this many they are swept.
  static constexpr size_t kMaxIdleBatches = 256;
  struct KeyHash {
    size_t operator()(const BatchKey& k) const {
      return std::hash<const void*>()(k.mesh) ^ (std::hash<const void*>()(k.material) * 31) ^
             (std::hash<const void*>()(k.texture) * 131);
    }
  };

  template <class T>
  static void Insert(std::vector<T*>& list, T* item) {
    for (T* x : list)
      if (x == item) return;
    list.push_back(item);
  }
  template <class T>
  static void Erase(std::vector<T*>& list, T* item) {
    std::erase(list, item);
  }
  void UpdateSlot(uint32_t slot, bool describe);
  void SetLayerBit(CullEntry& cull, uint32_t bit);
  void UpdateText(uint32_t entry);
  uint32_t AcquireBatch(const BatchKey& key);
  void ReleaseBatch(uint32_t batch);
  void SweepIdleBatches();

  std::vector<Camera*> cameras_;
  std::vector<CullEntry> cull_;
  std::vector<InstanceData> data_;
  std::vector<SlotInfo> info_;
  std::vector<uint32_t> changed_;  // slots marked dirty since the last refresh
  uint32_t layerSlots_[32] = {};   // slots drawing on each layer
  TransformWatcher moved_;         // transforms of filed renderers that moved or changed layer
  std::vector<Batch> batches_;
  std::vector<uint32_t> freeBatches_;
  std::vector<uint32_t> idleBatches_;  // unused batches still in the index (kMaxIdleBatches at most)
  std::unordered_map<BatchKey, uint32_t, KeyHash> batchIndex_;
  // Index entries of released batches, kept for the next new batch: a look
  // that comes and goes (pooled objects shown again) costs no allocation.
  std::vector<ParticleSystem*> particles_;
  std::vector<TrailRenderer*> trails_;
  std::vector<TextEntry> textEntries_;
  std::vector<uint32_t> changedTexts_;  // entries whose box is out of date (may repeat)
  std::vector<CanvasSource*> canvases_;
};

}  // namespace zv
