#pragma once
// The characters' figure, shared by the player and the workers: a body of
// primitives on the joints the person animations move, a shovel in the right
// hand, and a basket on the back. Only the colours tell them apart.
#include "engine/core/MathTypes.h"

namespace zv {
class Animator;
class GameObject;
class RigidBody;
class Pawn;
class Transform;
}  // namespace zv

namespace zv::content {

struct FigureLook {
  Color shirt, trousers, helmet;
  bool bigLamp;  // a larger helmet lamp (the workers')
};

// What a walking character stands on: a capsule on the Character layer, an
// upright rigid body and the person animator. Add the pawn after it, then link.
struct CharacterBody {
  Animator* anim;
  RigidBody* body;
  void LinkTo(Pawn& pawn) const;
};
CharacterBody AddCharacterBody(GameObject& go);

// Body, head, arms and legs under `root`; returns the right arm.
Transform* BuildFigure(Transform* root, const FigureLook& look);
// The shovel in the right hand (hidden) and its digging pose.
void BuildShovel(Pawn& pawn, Transform* armR);
// The basket (hidden until the first mine) with its mine anchor; returns the node that holds it.
GameObject* BuildBasket(Pawn& pawn, Transform* root);

}  // namespace zv::content
