#include "game/fx/SoundManager.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Debug.h"
#include "engine/core/Resources.h"
#include "game/data/UserSettings.h"

namespace zv {

void SoundManager::Awake() {
  if (!sfxAS) {
    AudioSource* own = GetComponent<AudioSource>();
    sfxAS = own ? own : gameObject()->AddComponent<AudioSource>();
  }
  if (!sequentialAs) sequentialAs = GameObject::Create("SequentialAudio", transform())->AddComponent<AudioSource>();
}

void SoundManager::PlaySFX(const std::string& key, float volume) {
  // The switch comes first: with sound off a missing clip is not even looked for.
  // (No settings once the game is quitting: no sound either.)
  const UserSettings* settings = UserSettings::Instance();
  if (!settings || !settings->SoundOn()) return;
  auto it = dict.find(key);
  if (it == dict.end()) {
    const std::string path = resourceFolder + "/" + key;
    const AudioClip* clip = Resources::Exists(path) ? Resources::Load<AudioClip>(path) : nullptr;
    if (!clip) {
      Debug::LogError(path, " not exist");
      return;
    }
    it = dict.emplace(key, clip).first;
  }
  if (AudioSource* source = sfxAS.get()) source->PlayOneShot(it->second, volume);
}

void SoundManager::playNext() {
  if (sequenceAudios.empty()) return;
  std::function<void()> next = std::move(sequenceAudios.front());
  sequenceAudios.pop_front();
  if (next) next();
}

}  // namespace zv
