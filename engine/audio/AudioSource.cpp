/*
 * Checks each play request, then hands it to the runtime's Audio, which holds the voices; the
 * source itself keeps just its volume and mute flag. Playing may create that Audio, while
 * stopping, querying and volume changes use one only if it exists.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>

#include "engine/audio/Audio.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"

namespace zv {

bool AudioSource::CanPlay(const AudioClip* clip, const char* what) const {
  if (!clip) {
    Debug::LogWarning("AudioSource: ", what, " was called with no clip");
    return false;
  }
  if (!isActiveAndEnabled()) {
    Debug::LogWarning("AudioSource: cannot play on a disabled source (", gameObject() ? gameObject()->name() : "", ")");
    return false;
  }
  return true;
}

void AudioSource::PlayOneShot(const AudioClip* clip, float volumeScale) {
  if (CanPlay(clip, "PlayOneShot")) Audio::Current().PlayOneShot(*this, *clip, volumeScale);
}

void AudioSource::PlayLoop(const AudioClip* clip, float volumeScale) {
  if (CanPlay(clip, "PlayLoop")) Audio::Current().PlayLoop(*this, *clip, volumeScale);
}

void AudioSource::Stop() {
  if (Audio* audio = Audio::Existing()) audio->StopSource(*this);
}

bool AudioSource::isPlaying() const {
  const Audio* audio = Audio::Existing();
  return audio && audio->IsSourcePlaying(*this);
}

void AudioSource::SetVolume(float volume) {
  // Stored before the refresh, which is given only the source and not the new level; 1.5 is kept
  // as 1.
  volume_ = std::clamp(volume, 0.f, 1.f);
  if (Audio* audio = Audio::Existing()) audio->RefreshSourceVolume(*this);
}

void AudioSource::SetMute(bool mute) {
  mute_ = mute;
  if (Audio* audio = Audio::Existing()) audio->RefreshSourceVolume(*this);
}

// A loop has no end of its own, so without this it would sound on after the source is disabled.
void AudioSource::OnDisable() { Stop(); }

}  // namespace zv
