#include "engine/render/DrawList.h"

#include <algorithm>

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace zv {
namespace {
// Shaders whose base colour simply multiplies the instance's colour (the ring
// blends two colours by its arc and keeps its own).
bool ColorInInstances(const Material& m) { return m.shader()->kind() != ShaderKind::Ring; }
}  // namespace

void DrawListBuilder::Build(const RenderWorld& world, const Matrix4& viewProj, const Vector3& eye, uint32_t layerMask,
                            DrawList& out) {
  if (!(world.batchedLayers() & layerMask)) return;  // nothing on these layers: no walk
  const Frustum frustum = Frustum::FromMatrix(viewProj);
  const auto& cull = world.cullEntries();
  const auto& data = world.instanceData();
  const size_t batchCount = world.batchCount();
  counts_.assign(batchCount, 0);
  farthest_.assign(batchCount, 0.f);
  visible_.clear();
  out.consideredRenderers += cull.size();

  // 1. cull: a plain walk over 32-byte entries
  for (size_t i = 0, n = cull.size(); i < n; ++i) {
    const RenderWorld::CullEntry& e = cull[i];
    if (!(e.layerBit & layerMask) || !frustum.Intersects(e.lo, e.hi)) continue;
    visible_.push_back(uint32_t(i));
    ++counts_[e.batch];
  }
  if (visible_.empty()) return;

  // 2. batches in view that draw alike (equal geometry and texture, materials
  // that differ only by name or base colour) join the first of them.
  group_.assign(batchCount, ~0u);
  tint_.resize(batchCount);
  leaders_.clear();
  for (uint32_t b = 0; b < batchCount; ++b) {
    if (!counts_[b]) continue;
    const BatchKey& key = world.batchKey(b);
    const bool tinted = ColorInInstances(*key.material);
    // White for batches that keep their own colour: multiplying by one changes nothing,
    // and the copy below then reads no material per instance.
    const Color c = tinted ? key.material->color() : Color{1, 1, 1, 1};
    tint_[b] = {c.r, c.g, c.b, c.a};
    uint32_t leader = b;
    for (uint32_t l : leaders_) {
      const BatchKey& lk = world.batchKey(l);
      if (lk.texture == key.texture && lk.mesh->SameGeometry(*key.mesh) &&
          lk.material->DrawsLike(*key.material, tinted)) {
        leader = l;
        break;
      }
    }
    group_[b] = leader;
    if (leader == b) {
      leaders_.push_back(b);
    } else {
      counts_[leader] += counts_[b];
      counts_[b] = 0;
    }
  }

  // 3. one range of instances per batch in view
  const uint32_t base = uint32_t(out.instances.size());
  std::vector<uint32_t>& start = counts_;  // reused in place: counts become running offsets
  uint32_t running = base;
  std::vector<int32_t>& listIndex = listIndex_;
  listIndex.assign(batchCount, -1);
  for (size_t b = 0; b < batchCount; ++b) {
    const uint32_t c = start[b];
    if (!c) continue;
    const BatchKey& key = world.batchKey(uint32_t(b));
    auto& list = key.material->transparent() ? out.transparent : out.opaque;
    listIndex[b] = int32_t(list.size()) | (key.material->transparent() ? int32_t(1 << 30) : 0);
    list.push_back({key, running, c, 0, ColorInInstances(*key.material)});
    start[b] = running;
    running += c;
  }
  out.instances.resize(running);

  // 4. copy the instance data of those in view into place
  for (uint32_t i : visible_) {
    const uint32_t own = cull[i].batch, b = group_[own];
    InstanceData& placed = out.instances[start[b]++];
    placed = data[i];
    placed.color *= tint_[own];
    const Vector3 centre = (cull[i].lo + cull[i].hi) * 0.5f;
    farthest_[b] = std::max(farthest_[b], glm::length(centre - eye));
  }

  // 5. transparent batches: far to near, and far to near inside each batch
  for (size_t b = 0; b < batchCount; ++b) {
    if (listIndex[b] < 0 || !(listIndex[b] & (1 << 30))) continue;
    DrawBatch& db = out.transparent[size_t(listIndex[b] & ~(1 << 30))];
    db.distance = farthest_[b];
    auto first = out.instances.begin() + db.firstInstance;
    std::sort(first, first + db.instanceCount, [&](const InstanceData& a, const InstanceData& c) {
      return glm::length(Vector3(a.world[3]) - eye) > glm::length(Vector3(c.world[3]) - eye);
    });
  }
}

void DrawListBuilder::SortTransparent(DrawList& out) {
  // Ties keep the order they were added in (std::sort with a tiebreak: no temporary buffer).
  std::sort(out.transparent.begin(), out.transparent.end(), [](const DrawBatch& a, const DrawBatch& b) {
    return a.distance != b.distance ? a.distance > b.distance : a.firstInstance < b.firstInstance;
  });
}

void DrawListBuilder::AddDynamic(const BatchKey& key, const InstanceData* instances, size_t count, float distance,
                                 DrawList& out) {
  if (!count || !key.mesh || !key.material) return;
  const uint32_t first = uint32_t(out.instances.size());
  out.instances.insert(out.instances.end(), instances, instances + count);
  auto& list = key.material->transparent() ? out.transparent : out.opaque;
  list.push_back({key, first, uint32_t(count), distance});
}

}  // namespace zv
