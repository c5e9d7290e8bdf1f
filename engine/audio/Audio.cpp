/*
 * Keeps a fixed table of voices that the game times itself, with the mixer channel of the same
 * index playing the sound when there is a device. Start takes a voice, fills it, lowers the master
 * gain if needed, starts the channel and logs the sound. Animate ages the voices and lets the gain
 * recover. A voice is in use while its remaining time is above 0, and active_ must match the
 * number of such voices, so code that starts or ends one updates both.
 */
#include "engine/audio/Audio.h"

#include <algorithm>
#include <limits>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/MixerBackend.h"
#include "engine/core/Debug.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"

namespace zv {
namespace {
AudioOutput g_preferred = AudioOutput::Dummy;
}  // namespace

AudioOutput Audio::PreferredOutput() { return g_preferred; }
void Audio::SetPreferredOutput(AudioOutput output) { g_preferred = output; }

// Needs a current runtime, unlike Existing, which returns null without one.
Audio& Audio::Current() {
  Runtime* rt = Runtime::Current();
  Audio* audio = rt->GetSystem<Audio>();
  return audio ? *audio : rt->AddSystem<Audio>();
}

Audio* Audio::Existing() {
  Runtime* rt = Runtime::Current();
  return rt ? rt->GetSystem<Audio>() : nullptr;
}

// Speakers fall back to the dummy device and then to silence. output_ changes only once a backend
// has opened, so it names what is really in use.
Audio::Audio(AudioOutput output) : output_(AudioOutput::Silent) {
  if (output == AudioOutput::Speakers) {
    mixer_ = MixerBackend::Open("", kVoiceCount);
    if (mixer_) output_ = AudioOutput::Speakers;
    if (!mixer_) Debug::LogWarning("Audio: no sound device; the game plays without sound");
  }
  if (!mixer_ && output != AudioOutput::Silent) {
    mixer_ = MixerBackend::Open("dummy", kVoiceCount);
    if (mixer_) output_ = AudioOutput::Dummy;
  }
  if (!mixer_ && output != AudioOutput::Silent) Debug::LogWarning("Audio: no audio device; sounds are silent");
}

Audio::~Audio() = default;

const char* Audio::outputName() const {
  switch (output_) {
    case AudioOutput::Speakers:
      return "speakers";
    case AudioOutput::Dummy:
      return "dummy";
    case AudioOutput::Silent:
      return "silent";
  }
  return "silent";
}

std::string Audio::driverName() const { return mixer_ ? mixer_->driverName() : std::string(); }

float Audio::VolumeOf(const Voice& v) const {
  const AudioSource* s = v.source.get();
  if (!s || s->mute()) return 0.f;
  return std::clamp(v.volumeScale * s->volume(), 0.f, 1.f);
}

// With no free voice, the one closest to its end is taken. Loops have infinite time left, so one
// is taken only when every voice loops, and then it is voice 0.
int Audio::TakeVoice() {
  int best = 0;
  for (int i = 0; i < kVoiceCount; ++i) {
    if (voices_[i].remaining <= 0.f) return i;
    if (voices_[i].remaining < voices_[best].remaining) best = i;
  }
  --active_;  // the stolen voice is cut short
  return best;
}

int Audio::PlayOneShot(AudioSource& source, const AudioClip& clip, float volumeScale) {
  return Start(source, clip, volumeScale, false);
}

int Audio::PlayLoop(AudioSource& source, const AudioClip& clip, float volumeScale) {
  return Start(source, clip, volumeScale, true);
}

float Audio::WorstCaseOf(const Voice& v) const {
  if (v.remaining <= 0.f || !v.clip) return 0.f;
  // A loop counts at its full clip peak without the source's volume, so muting or unmuting it does
  // not shift the sum.
  if (v.loop) return std::clamp(v.volumeScale, 0.f, 1.f) * v.clip->PeakFrom(0.f);
  return VolumeOf(v) * v.clip->PeakFrom(v.played - kDeviceLag);
}

// Adds the peaks as if they fell at the same instant: two sounds at 0.6 count as 1.2.
float Audio::WorstCasePeak() const {
  float sum = 0.f;
  for (const Voice& v : voices_) sum += WorstCaseOf(v);
  return sum;
}

int Audio::Start(AudioSource& source, const AudioClip& clip, float volumeScale, bool loop) {
  const int index = TakeVoice();
  Voice& v = voices_[index];
  v.source = Ref<AudioSource>(&source);
  // The voice keeps a plain pointer, so the clip must outlive its playing.
  v.clip = &clip;
  v.volumeScale = volumeScale;
  v.played = 0.f;
  v.loop = loop;
  // A loop gets infinite time, so Animate does not end it; it runs until StopSource or until its
  // voice is taken. An empty clip leaves the voice free.
  v.remaining = clip.length() > 0.f && loop ? std::numeric_limits<float>::infinity() : clip.length();
  if (v.remaining > 0.f)
    ++active_;
  else
    v.remaining = 0.f;
  const float volume = VolumeOf(v);
  Limit(0.f);  // before the device mixes the new sound
  if (mixer_) mixer_->Play(index, clip, volume, loop);

  // The log is a ring: once it is full, the newest sound overwrites the oldest.
  PlayedSound& rec = recent_[playCount_ % kRecentCount];
  rec.clip = clip.name();  // short names: no allocation once the slot has held one
  rec.volumeScale = volumeScale;
  rec.volume = volume;
  rec.frame = Time::frameCount();
  ++playCount_;
  return index;
}

void Audio::StopSource(const AudioSource& source) {
  for (int i = 0; i < kVoiceCount; ++i) {
    Voice& v = voices_[i];
    if (v.remaining <= 0.f || v.source.get() != &source) continue;
    v.remaining = 0.f;
    v.source = nullptr;
    v.clip = nullptr;
    --active_;
    if (mixer_) mixer_->Stop(i);
  }
}

bool Audio::IsSourcePlaying(const AudioSource& source) const {
  return std::any_of(voices_.begin(), voices_.end(),
                     [&](const Voice& v) { return v.remaining > 0.f && v.source.get() == &source; });
}

void Audio::RefreshSourceVolume(const AudioSource& source) {
  if (!mixer_) return;
  for (int i = 0; i < kVoiceCount; ++i)
    if (voices_[i].remaining > 0.f && voices_[i].source.get() == &source) mixer_->SetVolume(i, VolumeOf(voices_[i]));
}

void Audio::SetPaused(bool paused) {
  listenerPaused_ = paused;
  ApplyPause();
}

void Audio::OnApplicationPause(bool paused) {
  appPaused_ = paused;
  ApplyPause();
}

// Either flag holds the device, so returning to the application does not resume sound the game
// itself has paused.
void Audio::ApplyPause() {
  if (mixer_) mixer_->SetPaused(listenerPaused_ || appPaused_);
}

// The gain falls at once but rises by at most `release`. If the worst case is twice kCeiling, the
// allowed gain is 0.5.
void Audio::Limit(float release) {
  const float worst = WorstCasePeak();
  const float allowed = worst > kCeiling ? kCeiling / worst : 1.f;
  float gain = std::min(1.f, gain_ + release);
  if (allowed < gain) {
    // Counts only a drop below the gain in force, not a rise cut short: going from 0.4 towards 0.5
    // but held at 0.45 is not counted.
    if (allowed < gain_) ++limited_;
    gain = allowed;
  }
  if (gain == gain_) return;
  gain_ = gain;
  if (mixer_) mixer_->SetMasterGain(gain_);
}

void Audio::Animate() {
  // With nothing playing there is no sound to pump, so the gain returns to 1 in one step.
  if (active_ == 0 && gain_ < 1.f) Limit(1.f);
  if (active_ == 0 || listenerPaused_ || appPaused_) return;
  // Unscaled time keeps voices ageing when the game clock is slowed or stopped. The return above
  // freezes them while the device is paused.
  const float dt = Time::unscaledDeltaTime();
  Limit(dt / kLimiterRelease);
  for (Voice& v : voices_) {
    if (v.remaining <= 0.f) continue;
    v.remaining -= dt;
    v.played += dt;
    if (v.remaining <= 0.f) {
      v.remaining = 0.f;
      v.source = nullptr;
      v.clip = nullptr;
      --active_;
    }
  }
}

int Audio::voicesPlaying() const { return active_; }
// Here -1 means there is no device, as distinct from 0 for a silent one.
int Audio::deviceVoicesPlaying() const { return mixer_ ? mixer_->PlayingChannels() : -1; }

int Audio::VoicesPlaying(const AudioClip& clip) const {
  int n = 0;
  for (const Voice& v : voices_) n += v.remaining > 0.f && v.clip == &clip;
  return n;
}

float Audio::outputPeak() const { return mixer_ ? mixer_->peak() : -1.f; }
void Audio::ResetOutputPeak() {
  if (mixer_) mixer_->ResetPeak();
}
uint64_t Audio::framesMixed() const { return mixer_ ? mixer_->framesMixed() : 0; }

int Audio::CountRecent(const std::string& clip) const {
  int n = 0;
  // Before the ring has filled, only the slots already written are searched.
  const uint64_t kept = std::min<uint64_t>(playCount_, kRecentCount);
  for (uint64_t i = 0; i < kept; ++i)
    if (recent_[(playCount_ - 1 - i) % kRecentCount].clip == clip) ++n;
  return n;
}

// Index 0 is the newest sound. The pointer refers to a ring slot that later sounds will overwrite,
// so read it soon.
const PlayedSound* Audio::Recent(int back) const {
  if (back < 0 || static_cast<uint64_t>(back) >= std::min<uint64_t>(playCount_, kRecentCount)) return nullptr;
  return &recent_[(playCount_ - 1 - static_cast<uint64_t>(back)) % kRecentCount];
}

}  // namespace zv
