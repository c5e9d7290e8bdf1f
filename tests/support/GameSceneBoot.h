#pragma once
// Starting the real game scene in tests and benchmarks.
#include "content/Content.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "game/data/LandProfile.h"

namespace zv::test {

// Saves land 1 (index 0) at `depth` in the preference store in use, through a
// short run of its own, so that the next run restores it there.
inline void SaveLand0Depth(int depth) {
  if (depth <= 0) return;
  Runtime first;
  LandProfile::Instance()->FindOrAddLandData(0).SetDepth(depth);
}

// Loads the game scene into `rt` (the current runtime) and runs its first frame.
inline void LoadGameScene(Runtime& rt, float dt = 1 / 60.f) {
  content::RegisterContent();
  SceneManager::LoadScene(content::kGameSceneIndex);
  rt.RunFrame(dt);
}

}  // namespace zv::test
