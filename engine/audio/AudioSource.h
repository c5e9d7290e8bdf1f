#pragma once
// AudioSource: a component that plays clips through the runtime's Audio.
// PlayOneShot starts the clip on a voice of its own, so several one-shots of
// one source (even of one clip, in one frame) overlap instead of cutting each
// other off. Disabling or destroying the source stops what it plays.
#include "engine/core/Component.h"

namespace zv {

class AudioClip;

class AudioSource : public Component {
 public:
  // Plays `clip` once at `volumeScale` x volume(). A null clip or a disabled
  // source plays nothing (with a warning line).
  void PlayOneShot(const AudioClip* clip, float volumeScale = 1.f);
  // Plays `clip` over and over at `volumeScale` x volume() until Stop (music);
  // a clip made to loop (ClipSynth::BuildLoop) repeats without a seam.
  void PlayLoop(const AudioClip* clip, float volumeScale = 1.f);
  // Stops every sound this source is playing.
  void Stop();
  // True while any sound of this source is playing (paused ones included).
  bool isPlaying() const;

  // Loudness 0..1 of everything this source plays, sounding voices included.
  float volume() const { return volume_; }
  void SetVolume(float volume);
  // Muted sources still play (and count) their sounds, inaudibly.
  bool mute() const { return mute_; }
  void SetMute(bool mute);

  void OnDisable() override;

 private:
  // False, with a warning line, for a null clip or a disabled source.
  bool CanPlay(const AudioClip* clip, const char* what) const;
  float volume_ = 1.f;
  bool mute_ = false;
};

}  // namespace zv
