#include "game/services/GameInit.h"

#include "engine/core/Debug.h"
#include "engine/core/SceneManager.h"
#include "game/services/GameAnalyticsSdk.h"
#include "game/services/Services.h"

namespace zv {

void GameInit::Awake() {
  if (GameAnalyticsSdk* analytics = Services::Analytics()) analytics->Initialize();
}

void GameInit::Start() {
  Invoke("DestroyAd", ForceEnterGameCd, [this] { DestroyAd(); });
  StartRoutine(LoadGameScene());
  // Release builds keep informational lines quiet; warnings and errors always show.
  Debug::SetLogEnabled(Debug::isDebugBuild());
}

Routine GameInit::LoadGameScene() {
  std::shared_ptr<AsyncOperation> op = SceneManager::LoadSceneAsync(kGameSceneIndex);
  op->allowSceneActivation = false;
  while (!op->isDone) {
    // 0.9 is what a loaded scene waiting for activation reports.
    if (op->progress >= 0.9f && isNext) op->allowSceneActivation = true;
    co_await Wait::NextFrame();
  }
}

}  // namespace zv
