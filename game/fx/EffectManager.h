#pragma once
// EffectManager: plays particle effects by name ("Dig", "Star_Big"). Pooled
// plays reuse an instance whose particle system has finished; the pool of a
// name grows to the most instances ever playing at once and never shrinks.
// Templates are loaded from "Effects/<name>" on first use and kept.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Material.h"
#include "game/core/Singleton.h"

namespace zv {

class EffectManager : public Singleton<EffectManager> {
 public:
  // The resource folder of the effect templates.
  std::string resourceFolder = "Effects";
  // Templates by effect name, filled on first use of a name.
  std::map<std::string, Ref<GameObject>> effectResourceDict;
  // Pooled instances by effect name, in creation order.
  std::map<std::string, std::vector<Ref<GameObject>>> effectInstanceDict;

  // Plays a pooled `effectName` at world position `effectPos`, under
  // `effectParent` (which the pool assumes lives on), drawn with `mat` unless
  // it is null. A missing template is logged and nothing plays.
  void PlayEffectInPool(const std::string& effectName, Transform* effectParent, const Vector3& effectPos,
                        const std::shared_ptr<Material>& mat);
  // Plays a fresh copy under `transform`, started after `delayTime` seconds of
  // game time. With `destroyEnd` the copy is destroyed once its system's
  // duration (plus the delay) is over and null is returned; else the copy.
  // Null as well when the template is missing or has no particle system.
  GameObject* PlayEffect(const std::string& effectName, Transform* transform, bool destroyEnd, float delayTime);

 private:
  GameObject* LoadTemplate(const std::string& effectName);
  GameObject* CreateInstance(const std::string& effectName, std::vector<Ref<GameObject>>& pool);
};

}  // namespace zv
