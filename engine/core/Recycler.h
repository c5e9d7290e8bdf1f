#pragma once
// Recycler: a pool that takes back the objects handed to Runtime::Recycle.
// A recycled object goes out as a destroyed one would (switched off and taken
// from its parent at the end of the frame, every Ref to it reading null from
// then on), but its memory is kept: the pool brings it back with Reinstate,
// so a steady stream of like objects (a land's tile blocks) allocates nothing.
namespace zv {

class GameObject;

class Recycler {
 public:
  // `go` is switched off, has no parent and no scene, and no Ref names it now.
  // False when the pool does not keep it (full, or not its kind): it is freed at once.
  virtual bool TakeBack(GameObject& go) = 0;

 protected:
  ~Recycler() = default;
};

}  // namespace zv
