/*
 * Plays particle effects from templates that are loaded by name and cached. PlayEffectInPool keeps
 * a list of copies for each effect name and plays one that is idle, adding a copy when there is
 * none; PlayEffect makes a new copy for each call and can destroy it after its run. Both get their
 * template from LoadTemplate, which logs a missing one.
 */
#include "game/fx/EffectManager.h"

#include "engine/core/Debug.h"
#include "engine/core/Resources.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/ParticleSystemRenderer.h"

namespace zv {
namespace {
ParticleSystem* SystemOf(const GameObject* go) {
  return go ? go->GetComponentInChildren<ParticleSystem>(true) : nullptr;
}
}  // namespace

GameObject* EffectManager::LoadTemplate(const std::string& effectName) {
  // A cached reference that has become empty does not count as a hit; the template is then loaded
  // again and the entry replaced. A failed load is not cached, so the next call looks again.
  if (auto it = effectResourceDict.find(effectName); it != effectResourceDict.end() && it->second)
    return it->second.get();
  const std::string path = resourceFolder + "/" + effectName;
  GameObject* tmpl = Resources::Exists(path) ? Resources::Load<GameObject>(path) : nullptr;
  if (!tmpl) {
    Debug::LogError("missing effect asset: ", effectName);
    return nullptr;
  }
  effectResourceDict[effectName] = tmpl;
  return tmpl;
}

GameObject* EffectManager::CreateInstance(const std::string& effectName, std::vector<Ref<GameObject>>& pool) {
  GameObject* tmpl = LoadTemplate(effectName);
  if (!tmpl) return nullptr;
  GameObject* copy = Instantiate(tmpl);
  // Kept inactive until PlayEffectInPool has placed it, so that it does not show at the template's
  // position.
  copy->SetActive(false);
  pool.emplace_back(copy);
  return copy;
}

void EffectManager::PlayEffectInPool(const std::string& effectName, Transform* effectParent, const Vector3& effectPos,
                                     const std::shared_ptr<Material>& mat) {
  auto [it, fresh] = effectInstanceDict.try_emplace(effectName);
  std::vector<Ref<GameObject>>& pool = it->second;
  // A missing template is reported once per call, so a fresh list that could
  // not get its first instance does not try again below.
  const bool missing = fresh && !CreateInstance(effectName, pool);
  // Instances whose parent was destroyed after all are gone: forget them.
  std::erase_if(pool, [](const Ref<GameObject>& r) { return !r; });
  GameObject* instance = nullptr;
  for (const Ref<GameObject>& r : pool) {
    const ParticleSystem* ps = SystemOf(r.get());
    // A copy is free when its system is not playing, whether it has finished or was never started;
    // SystemOf also finds systems on inactive objects, as new copies are.
    if (ps && !ps->isPlaying()) {
      instance = r.get();
      break;
    }
  }
  if (!instance && !missing) instance = CreateInstance(effectName, pool);
  if (!instance) return;
  if (mat)
    if (auto* pr = instance->GetComponentInChildren<ParticleSystemRenderer>(true)) pr->SetSharedMaterial(mat);
  instance->transform()->SetParent(effectParent, true);
  instance->transform()->SetPosition(effectPos);
  instance->SetActive(true);
  if (ParticleSystem* ps = SystemOf(instance)) ps->Play();
}

GameObject* EffectManager::PlayEffect(const std::string& effectName, Transform* transform, bool destroyEnd,
                                      float delayTime) {
  GameObject* tmpl = LoadTemplate(effectName);
  if (!tmpl) return nullptr;
  GameObject* copy = Instantiate(tmpl, transform);
  ParticleSystem* ps = SystemOf(copy);
  if (!ps) return nullptr;
  if (delayTime > 0.f) {
    copy->SetActive(false);
    // The copy may be destroyed, for instance with its parent, before the delay is over; the Ref
    // lets the callback notice this, where a raw pointer would dangle.
    Ref<GameObject> later(copy);
    Invoke("PlayEffect", delayTime, [later] {
      if (!later) return;
      later->SetActive(true);
      if (ParticleSystem* p = SystemOf(later.get())) p->Play();
    });
  } else {
    ps->Play();
  }
  if (destroyEnd) {
    // The lifetime includes the delay because playing starts only after it: a duration of 2 with a
    // delay of 0.5 is destroyed at 2.5. The caller gets null, so it holds no pointer to an object
    // about to go.
    Destroy(copy, ps->main.duration + delayTime);
    return nullptr;
  }
  return copy;
}

}  // namespace zv
