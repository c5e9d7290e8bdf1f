#pragma once
// PetInShopAnimation: one land's pet stage, where its six pet models stand in a
// three-by-two grid, filmed by a camera into a render texture. Every picture
// of a pet in the pet popups is a cell of that texture (PetBaseData::PetIconRect).
//
// The stage costs nothing while no popup shows it: its models and camera sit
// under `stage`, which is active only while at least one popup watches it.
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace zv {

class Animator;
class Camera;
class GameObject;
class RenderTexture;

class PetInShopAnimation : public Component {
 public:
  static constexpr int TEXTURE_WIDTH = 1024, TEXTURE_HEIGHT = 512;

  // --- authored links ------------------------------------------------------------------
  std::vector<Ref<Animator>> animators;  // the stage's pet models
  Ref<Camera> _camera;                   // films the stage
  Ref<GameObject> stage;                 // holds the models and the camera; shown only while watched

  // The stage camera's render texture (null before the stage woke).
  const std::shared_ptr<RenderTexture>& texture() const { return renderTexture; }
  // A popup showing this stage opens (true) or closes (false); the stage runs
  // while any of them is open.
  void Watch(bool watching);
  int watchers() const { return watchers_; }

  void Awake() override;

 private:
  std::shared_ptr<RenderTexture> renderTexture;
  int watchers_ = 0;
};

}  // namespace zv
