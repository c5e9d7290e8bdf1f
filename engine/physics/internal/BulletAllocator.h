#pragma once
// A pooled allocator for everything Bullet allocates (private to
// engine/physics). Bullet frees and allocates small blocks during steps (its
// broadphase tree keeps a single spare node, so a walking character's bounds
// moving between its trees costs a malloc each time); with pools, a running
// world allocates nothing, and objects joining the world come from pools too.
namespace zv {

// Routes Bullet's allocations through the pools; idempotent. Must run before
// Bullet allocates anything (the physics world calls it first thing).
void InstallBulletAllocator();

}  // namespace zv
