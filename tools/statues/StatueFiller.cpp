#include "tools/statues/StatueFiller.h"

#include <btBulletCollisionCommon.h>

#include <cmath>
#include <memory>
#include <vector>

#include "engine/render/Mesh.h"

namespace zv::tools {
namespace {

// Whether anything touches the probe: a contact at zero distance or deeper
// (Bullet also reports near misses within its contact threshold).
struct Touch : btCollisionWorld::ContactResultCallback {
  bool hit = false;
  btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper*, int, int,
                           const btCollisionObjectWrapper*, int, int) override {
    if (cp.getDistance() <= 0) hit = true;
    return 0;
  }
};

// The statue's collision shape: one convex hull per part, in a world of its own.
class StatueShape {
 public:
  explicit StatueShape(const content::StatueModel& model)
      : dispatcher_(&config_), world_(&dispatcher_, &broadphase_, &config_) {
    for (const content::StatueModel::Part& part : model.parts) {
      const std::shared_ptr<Mesh> mesh = model.PartMesh(part);
      auto hull = std::make_unique<btConvexHullShape>();
      for (const MeshVertex& v : mesh->vertices) hull->addPoint({v.position.x, v.position.y, v.position.z}, false);
      hull->recalcLocalAabb();
      hull->setMargin(0);
      auto body = std::make_unique<btCollisionObject>();
      body->setCollisionShape(hull.get());
      world_.addCollisionObject(body.get());
      hulls_.push_back(std::move(hull));
      bodies_.push_back(std::move(body));
    }
  }
  StatueShape(const StatueShape&) = delete;
  StatueShape& operator=(const StatueShape&) = delete;
  ~StatueShape() {
    for (auto& body : bodies_) world_.removeCollisionObject(body.get());
  }

  // Whether a sphere of `radius` at `at` overlaps the statue.
  bool Overlaps(const Vector3& at, float radius) {
    btSphereShape sphere(radius);
    btCollisionObject probe;
    probe.setCollisionShape(&sphere);
    btTransform t;
    t.setIdentity();
    t.setOrigin({at.x, at.y, at.z});
    probe.setWorldTransform(t);
    Touch touch;
    world_.contactTest(&probe, touch);
    return touch.hit;
  }

 private:
  btDefaultCollisionConfiguration config_;
  btCollisionDispatcher dispatcher_;
  btDbvtBroadphase broadphase_;
  btCollisionWorld world_;
  std::vector<std::unique_ptr<btConvexHullShape>> hulls_;
  std::vector<std::unique_ptr<btCollisionObject>> bodies_;
};

}  // namespace

StatusData FillStatue(const content::StatueModel& model, float pieceSize) {
  StatusData data;
  data.scaler = pieceSize;
  if (model.parts.empty() || !(pieceSize > 0)) return data;
  const std::shared_ptr<Mesh> mesh = model.BuildMesh();
  const Bounds box = mesh->bounds();
  const Vector3 lo{box.min().x, std::max(box.min().y, 0.f), box.min().z};
  const Vector3 hi = box.max();
  const float step = pieceSize * 2.f / 3.f, radius = pieceSize / 3.f;
  // Whole steps from the corner, so that no sum of steps drifts off the grid.
  const auto count = [step](float from, float to) { return static_cast<int>(std::floor((to - from) / step)) + 1; };
  const int ny = count(lo.y, hi.y), nx = count(lo.x, hi.x), nz = count(lo.z, hi.z);
  StatueShape shape(model);
  for (int iy = 0; iy < ny; ++iy)
    for (int ix = 0; ix < nx; ++ix)
      for (int iz = 0; iz < nz; ++iz) {
        const Vector3 at{lo.x + static_cast<float>(ix) * step, lo.y + static_cast<float>(iy) * step,
                         lo.z + static_cast<float>(iz) * step};
        if (shape.Overlaps(at, radius)) data.posList.push_back(at);
      }
  return data;
}

float FitPieceSize(const content::StatueModel& model, int pieces) {
  // Fewer pieces the bigger they are: bisect on the size.
  float small = 0.02f, big = 1.f, best = model.pieceSize;
  size_t bestMiss = SIZE_MAX;
  for (int i = 0; i < 24; ++i) {
    const float size = std::round(0.5f * (small + big) * 1e4f) / 1e4f;
    const auto n = static_cast<int>(FillStatue(model, size).posList.size());
    const auto miss = static_cast<size_t>(std::abs(n - pieces));
    if (miss < bestMiss) {
      bestMiss = miss;
      best = size;
    }
    if (n == pieces) break;
    (n > pieces ? small : big) = size;
  }
  return best;
}

}  // namespace zv::tools
