#pragma once
// Contacts between a round shape (sphere or capsule) and a box (private to
// engine/physics). Bullet's default set-up hands these pairs to general GJK,
// about a microsecond each; they are most of the game's pairs (items and
// characters on tiles, floors and walls), and the exact answer is cheap: the
// closest points between the shape's core (a point or a segment) and the box.
// Only when the core itself reaches into the box does GJK take over.
#include <btBulletCollisionCommon.h>

namespace zv {

class RoundBoxAlgorithm : public btActivatingCollisionAlgorithm {
 public:
  RoundBoxAlgorithm(const btCollisionAlgorithmConstructionInfo& ci, const btCollisionObjectWrapper* body0,
                    const btCollisionObjectWrapper* body1);
  ~RoundBoxAlgorithm() override;

  void processCollision(const btCollisionObjectWrapper* body0, const btCollisionObjectWrapper* body1,
                        const btDispatcherInfo& info, btManifoldResult* result) override;
  btScalar calculateTimeOfImpact(btCollisionObject*, btCollisionObject*, const btDispatcherInfo&,
                                 btManifoldResult*) override {
    return 1;
  }
  void getAllContactManifolds(btManifoldArray& out) override {
    if (manifold_ && ownManifold_) out.push_back(manifold_);
  }

  struct CreateFunc : btCollisionAlgorithmCreateFunc {
    btCollisionAlgorithm* CreateCollisionAlgorithm(btCollisionAlgorithmConstructionInfo& ci,
                                                   const btCollisionObjectWrapper* body0,
                                                   const btCollisionObjectWrapper* body1) override;
  };

  // Registers the algorithm for spheres and capsules against boxes.
  static void Register(btCollisionDispatcher& dispatcher, CreateFunc& create);

 private:
  // The GJK fallback for a core inside the box.
  void ProcessDeep(const btCollisionObjectWrapper* round, const btCollisionObjectWrapper* box,
                   const btDispatcherInfo& info, btManifoldResult* result);

  btPersistentManifold* manifold_ = nullptr;  // ordered (round shape, box)
  bool ownManifold_ = false;
  btCollisionAlgorithm* deep_ = nullptr;
};

}  // namespace zv
