#pragma once
// Singleton<T>: one instance of a manager component per run. Instance finds an
// active T in the loaded scenes or, failing that, creates one on an object
// "<T> (Singleton)" that survives scene loads. Once the application quits or a
// T is destroyed, the type is shut down and Instance yields null for the rest
// of the run: callers on teardown paths check for it.
//
// A subclass that overrides OnDestroy or OnApplicationQuit must call the
// Singleton<T> version too.
#include <mutex>
#include <string>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "game/core/TypeName.h"

namespace zv {

template <class T>
class Singleton : public Component {
 public:
  static T* Instance();

  void OnApplicationQuit() override { State().m_ShuttingDown = true; }
  void OnDestroy() override { State().m_ShuttingDown = true; }

 protected:
  static void SetInstance(T* instance) { State().m_Instance = Ref<T>(instance); }

 private:
  // The three per-type statics; they start over when a new runtime is made
  // (each test case runs its own).
  struct StaticState {
    uint64_t generation = 0;
    bool m_ShuttingDown = false;
    std::recursive_mutex m_Lock;
    Ref<T> m_Instance;
  };
  static StaticState& State() {
    static StaticState state;
    if (state.generation != Runtime::Generation()) {
      state.generation = Runtime::Generation();
      state.m_ShuttingDown = false;
      state.m_Instance = nullptr;
    }
    return state;
  }
};

template <class T>
T* Singleton<T>::Instance() {
  StaticState& s = State();
  if (s.m_ShuttingDown || Application::isQuitting() || !Runtime::Current()) return nullptr;
  std::lock_guard<std::recursive_mutex> lock(s.m_Lock);
  if (!s.m_Instance) {
    if (T* found = GameObject::FindObjectOfType<T>()) {
      s.m_Instance = Ref<T>(found);
    } else {
      GameObject* go = GameObject::Create("");
      T* created = go->AddComponent<T>();  // its Awake runs here
      s.m_Instance = Ref<T>(created);
      go->SetName(TypeName<T>() + " (Singleton)");
      DontDestroyOnLoad(go);
    }
  }
  return s.m_Instance.get();
}

}  // namespace zv
