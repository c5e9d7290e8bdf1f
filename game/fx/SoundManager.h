#pragma once
// SoundManager: plays the game's short sound effects by name. Each clip is
// loaded from "Audios/<name>" on its first use and kept for the run; every
// sound goes through one audio source as a one-shot, so sounds overlap. A
// missing clip is reported in the log and skipped; with sound switched off
// nothing is played (or loaded, or reported).
#include <deque>
#include <functional>
#include <string>
#include <unordered_map>

#include "engine/audio/AudioSource.h"
#include "game/core/Singleton.h"

namespace zv {

class AudioClip;

class SoundManager : public Singleton<SoundManager> {
 public:
  // The source that plays every sound effect; the manager's own when not set.
  Ref<AudioSource> sfxAS;
  // A second source on a child object, for sounds played one after another.
  Ref<AudioSource> sequentialAs;
  // Actions waiting their turn on sequentialAs; playNext runs the first.
  std::deque<std::function<void()>> sequenceAudios;
  // Resource folder of the clips.
  std::string resourceFolder = "Audios";

  void Awake() override;

  // Plays the clip named `key` once at `volume` (0..1).
  void PlaySFX(const std::string& key, float volume);
  // Runs and removes the first queued sequence action, if any.
  void playNext();

 private:
  std::unordered_map<std::string, const AudioClip*> dict;  // clips stay loaded for the run
};

}  // namespace zv
