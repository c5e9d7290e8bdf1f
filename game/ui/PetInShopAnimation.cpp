/*
 * Runs one pet stage on demand: Awake makes the texture its camera films into, and Watch counts
 * the viewers and switches the stage.
 */
#include "game/ui/PetInShopAnimation.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"

namespace zv {

void PetInShopAnimation::Awake() {
  renderTexture = RenderTexture::GetTemporary(TEXTURE_WIDTH, TEXTURE_HEIGHT, 24);
  if (_camera) _camera->SetTargetTexture(renderTexture);
  // A popup may have called Watch before this ran, so the count decides.
  if (stage) stage->SetActive(watchers_ > 0);
}

// Only the steps between 0 and 1 switch the stage; going from 1 to 2 changes nothing, and the
// count stops at 0.
void PetInShopAnimation::Watch(bool watching) {
  const bool wasRunning = watchers_ > 0;
  watchers_ = watching ? watchers_ + 1 : (watchers_ > 0 ? watchers_ - 1 : 0);
  const bool running = watchers_ > 0;
  if (running == wasRunning || !stage) return;
  stage->SetActive(running);
  if (!running) return;
  // The models stand idling whenever the stage is seen.
  for (const Ref<Animator>& a : animators)
    if (a) a->Play("Idle_A");
}

}  // namespace zv
