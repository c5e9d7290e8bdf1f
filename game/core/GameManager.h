#pragma once
// The registry: the player, the main screen controller, the camera controller,
// every land by its index, and the two render targets that the monument and
// treasure views share. It also fixes the frame rate at 60.
#include <map>
#include <memory>

#include "engine/render/RenderTexture.h"
#include "game/core/Singleton.h"

namespace zv {

class CameraController;
class Player;
class MainScene;
class Land;

class GameManager : public Singleton<GameManager> {
 public:
  void Awake() override;

  class CameraController* CameraController() const {
    return cameraController_.get();
  }
  void SetCameraController(Ref<class CameraController> c) { cameraController_ = c; }
  class Player* Player() const {
    return player_.get();
  }
  void SetPlayer(Ref<class Player> p) { player_ = p; }
  class MainScene* MainScene() const {
    return mainScene_.get();
  }
  void SetMainScene(Ref<class MainScene> m) { mainScene_ = m; }
  const std::shared_ptr<RenderTexture>& monumentRT() const { return monumentRT_; }
  void SetMonumentRT(std::shared_ptr<RenderTexture> rt) { monumentRT_ = std::move(rt); }
  const std::shared_ptr<RenderTexture>& treasureRT() const { return treasureRT_; }
  void SetTreasureRT(std::shared_ptr<RenderTexture> rt) { treasureRT_ = std::move(rt); }

  // Enters `land` under `landIdx` (its landData.landIdx). A second land for the
  // same index is refused with an error line and false: the caller must not go
  // on with its set-up.
  bool AddLand(int landIdx, Ref<Land> land);
  // The land under `landIdx`, or null.
  class Land* GetLand(int landIdx) const;
  const std::map<int, Ref<class Land>>& landDict() const { return landDict_; }

 private:
  Ref<class CameraController> cameraController_;
  Ref<class Player> player_;
  Ref<class MainScene> mainScene_;
  std::shared_ptr<RenderTexture> monumentRT_;
  std::shared_ptr<RenderTexture> treasureRT_;
  std::map<int, Ref<class Land>> landDict_;
};

}  // namespace zv
