#pragma once
// Pieces that hang down from their origin and are 1 unit long at y scale 1
// (the elevator shaft, the ladder rails): one stretched object, whatever the depth.
namespace zv {

class Transform;

// Stretches `piece` so that it reaches down to world height `bottomY` (at least a sliver).
void StretchDownTo(Transform& piece, float bottomY);

}  // namespace zv
