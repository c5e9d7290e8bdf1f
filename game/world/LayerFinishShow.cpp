/*
 * Subscribed only while enabled, it hears every land's depth event and plays only for the land on
 * its own object. The floor height and the stone's look are both worked out from that land's
 * current depth, so the depth must already be raised when the event arrives.
 */
#include "game/world/LayerFinishShow.h"

#include <any>

#include "engine/core/GameObject.h"
#include "engine/render/TextMesh.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/fx/EffectManager.h"
#include "game/fx/SoundManager.h"
#include "game/world/Land.h"

namespace zv {

void LayerFinishShow::OnEnable() {
  depthChange_ = EventSubscription(GameEvent::OnDepthChange, this, &LayerFinishShow::OnDepthChange);
}

void LayerFinishShow::OnDisable() { depthChange_.Reset(); }

void LayerFinishShow::OnDepthChange(GameEvent, Component*, const std::any& param) {
  const Land* land = GetComponent<Land>();
  const int* idx = std::any_cast<int>(&param);
  // The pointer form of any_cast gives null for a payload that isn't an int, so such an event is
  // ignored.
  if (land && idx && *idx == land->landIdx && land->digDepth > 0) Show();
}

void LayerFinishShow::Show() {
  Land* land = GetComponent<Land>();
  if (!land || !land->digGroup) return;
  ++shown_;
  // The new floor's top: the finished layer's bottom.
  const float floor = (1.f - static_cast<float>(land->digDepth)) * Land::LAYER_HEIGHT;
  Transform* group = land->digGroup.get();
  const Vector3 at = group->TransformPoint({0, floor + 0.1f, 0});
  // The finished layer was the other of the two layer looks.
  const bool finishedOdd = land->digDepth % 2 == 0;
  if (EffectManager* fx = EffectManager::Instance()) {
    fx->PlayEffectInPool("LayerDone", group, at, finishedOdd ? land->lightTileMat : land->darkTileMat);
    fx->PlayEffectInPool("Star_Big", group, at + Vector3{0, 0.4f, 0}, nullptr);
  }
  SoundManager::Play("LayerDone");
  if (TextMesh* label = land->digDepthTxt.get()) {
    Transform* t = label->transform();
    // A pop still running is stopped and the size reset, or the new one would start from a
    // half-grown label.
    Tweens::Kill(t);
    t->SetLocalScale({1, 1, 1});
    // The label may be destroyed while it grows; the Ref then reads null.
    Ref<Transform> target(t);
    DOScale(t, POP_SCALE, POP_UP_TIME).SetEase(Ease::OutQuad).OnComplete([target] {
      if (target) DOScale(target.get(), 1.f, POP_DOWN_TIME).SetEase(Ease::OutBack);
    });
  }
}

}  // namespace zv
