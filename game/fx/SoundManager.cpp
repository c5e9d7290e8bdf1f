#include "game/fx/SoundManager.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/core/Debug.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "game/core/PlayCounters.h"
#include "game/data/UserSettings.h"

namespace zv {
namespace {

// Every button of the game taps when clicked.
void PlayTap() { SoundManager::Play("tap"); }

// Game events that sound without a call of their own: the boosts starting and
// running out, and the basket filling up.
constexpr GameEvent kSoundEvents[] = {
    GameEvent::OnSpeedupActive,  GameEvent::OnCapacityActive,  GameEvent::OnMagnetActive,
    GameEvent::OnMotorActive,    GameEvent::OnSpeedupInactive, GameEvent::OnCapacityInactive,
    GameEvent::OnMagnetInactive, GameEvent::OnMotorInactive,   GameEvent::OnCapacityShow,
};

const char* SoundOf(GameEvent e) {
  switch (e) {
    case GameEvent::OnSpeedupActive:
    case GameEvent::OnCapacityActive:
    case GameEvent::OnMagnetActive:
    case GameEvent::OnMotorActive:
      return "boostStart";
    case GameEvent::OnSpeedupInactive:
    case GameEvent::OnCapacityInactive:
    case GameEvent::OnMagnetInactive:
    case GameEvent::OnMotorInactive:
      return "boostEnd";
    case GameEvent::OnCapacityShow:
      return "basketFull";
    default:
      return nullptr;
  }
}

}  // namespace

void SoundManager::Awake() {
  if (!sfxAS) {
    AudioSource* own = GetComponent<AudioSource>();
    sfxAS = own ? own : gameObject()->AddComponent<AudioSource>();
  }
  if (!sequentialAs) sequentialAs = GameObject::Create("SequentialAudio", transform())->AddComponent<AudioSource>();
  if (!musicAS) musicAS = GameObject::Create("Music", transform())->AddComponent<AudioSource>();
  Button::SetClickObserver(&PlayTap);
  soundEvents_.clear();
  soundEvents_.reserve(std::size(kSoundEvents));
  for (GameEvent e : kSoundEvents) soundEvents_.emplace_back(e, this, &SoundManager::OnGameEvent);
}

// The music is made on a thread of its own while the scene loads; waiting for it
// here, in the frame that loads the scene, keeps that wait out of play (half a
// second in, where the music starts, it was a 25 ms hitch).
void SoundManager::Start() {
  if (!musicKey.empty()) FindBank(musicKey);
}

void SoundManager::OnDestroy() {
  if (Button::clickObserver() == &PlayTap) Button::SetClickObserver(nullptr);
  Singleton<SoundManager>::OnDestroy();
}

void SoundManager::OnGameEvent(GameEvent e, Component* /*sender*/, const std::any& /*param*/) {
  if (const char* key = SoundOf(e)) PlaySFX(key, 1.f);
}

// --- sound effects ------------------------------------------------------------------

SoundManager::Bank* SoundManager::FindBank(std::string_view key) {
  if (auto it = dict.find(key); it != dict.end()) return &it->second;
  Bank bank;
  const std::string path = resourceFolder + "/" + std::string(key);
  if (Resources::Exists(path)) {
    if (const AudioClip* clip = Resources::Load<AudioClip>(path)) bank.clips.push_back(clip);
  } else {
    for (int i = 0;; ++i) {
      const std::string variant = path + "/" + std::to_string(i);
      const AudioClip* clip = Resources::Exists(variant) ? Resources::Load<AudioClip>(variant) : nullptr;
      if (!clip) break;
      bank.clips.push_back(clip);
    }
  }
  if (bank.clips.empty()) {
    Debug::LogError(path, " not exist");
    return nullptr;
  }
  bank.mix = MixOf(key);
  bank.played = &PlayCounters::Current().sounds.try_emplace(std::string(key), 0).first->second;
  return &dict.emplace(std::string(key), std::move(bank)).first->second;
}

int SoundManager::VoicesOf(const Bank& bank) const {
  const Audio* audio = Audio::Existing();
  if (!audio) return 0;
  int n = 0;
  for (const AudioClip* clip : bank.clips) n += audio->VoicesPlaying(*clip);
  return n;
}

void SoundManager::Play(Bank& bank, int variant, float volume) {
  AudioSource* source = sfxAS.get();
  if (!source) return;
  if (VoicesOf(bank) >= bank.mix.voices) {
    ++PlayCounters::Current().soundsDropped;
    return;
  }
  bank.last = variant;
  source->PlayOneShot(bank.clips[static_cast<size_t>(variant)], volume * bank.mix.volume);
  ++*bank.played;
}

SoundManager::Bank* SoundManager::Audible(std::string_view key) {
  // The switch comes first: with sound off a missing clip is not even looked for.
  // (No settings once the game is quitting: no sound either.)
  const UserSettings* settings = UserSettings::Instance();
  if (!settings || !settings->SoundOn()) return nullptr;
  return FindBank(key);
}

void SoundManager::PlaySFX(std::string_view key, float volume) {
  Bank* bank = Audible(key);
  if (!bank) return;
  const int n = static_cast<int>(bank->clips.size());
  int variant = 0;
  if (n > 1) {
    // xorshift32; a different variant from the last, so that no two in a row match.
    rng_ ^= rng_ << 13;
    rng_ ^= rng_ >> 17;
    rng_ ^= rng_ << 5;
    if (bank->last < 0) {
      variant = static_cast<int>(rng_ % static_cast<uint32_t>(n));
    } else {
      variant = static_cast<int>(rng_ % static_cast<uint32_t>(n - 1));
      if (variant >= bank->last) ++variant;
    }
  }
  Play(*bank, variant, volume);
}

void SoundManager::PlaySFXAt(std::string_view key, float position, float volume) {
  Bank* bank = Audible(key);
  if (!bank) return;
  const int last = static_cast<int>(bank->clips.size()) - 1;
  const int variant = std::clamp(static_cast<int>(std::lround(position * static_cast<float>(last))), 0, last);
  Play(*bank, variant, volume);
}

void SoundManager::Play(std::string_view key, float volume) {
  if (SoundManager* sound = Instance()) sound->PlaySFX(key, volume);
}

void SoundManager::PlayAt(std::string_view key, float position, float volume) {
  if (SoundManager* sound = Instance()) sound->PlaySFXAt(key, position, volume);
}

void SoundManager::playNext() {
  if (sequenceAudios.empty()) return;
  std::function<void()> next = std::move(sequenceAudios.front());
  sequenceAudios.pop_front();
  if (next) next();
}

// --- music --------------------------------------------------------------------------

void SoundManager::StartMusic() {
  AudioSource* source = musicAS.get();
  if (!source || musicKey.empty()) return;
  Bank* bank = FindBank(musicKey);
  if (!bank) {
    musicKey.clear();  // reported once; the game goes on without music
    return;
  }
  musicLevel_ = 0.f;  // fades in from silence
  source->SetVolume(0.f);
  // The loop's scale is its full loudness, which the mix keeps room for; the
  // source's volume carries the fades and the duck.
  source->PlayLoop(bank->clips.front(), musicVolume);
  ++*bank->played;
  musicOn_ = true;
}

void SoundManager::StopMusic() {
  if (AudioSource* source = musicAS.get()) source->Stop();
  musicOn_ = false;
  musicLevel_ = 0.f;
}

void SoundManager::Update() {
  if (musicKey.empty()) return;
  const float dt = Time::unscaledDeltaTime();
  sinceStart_ += dt;
  if (sinceStart_ < MUSIC_DELAY) return;
  switchCheck_ -= dt;
  if (switchCheck_ <= 0.f) {
    switchCheck_ = SWITCH_CHECK_TIME;
    const UserSettings* settings = UserSettings::Instance();
    soundOn_ = settings && settings->SoundOn();
  }
  if (!soundOn_) {
    if (musicOn_) StopMusic();
    return;
  }
  if (!musicOn_) StartMusic();
  if (!musicOn_) return;
  // Paused (an advertisement on screen): held at the duck level, so that it
  // comes back quietly and fades up when the game does.
  float level = musicLevel_;
  if (AudioListener::pause()) {
    level = std::min(level, MUSIC_DUCK);
  } else {
    level = std::min(1.f, level + dt / MUSIC_FADE_TIME);
    PlayCounters::Current().musicSeconds += dt;
  }
  if (level != musicLevel_) {
    musicLevel_ = level;
    if (AudioSource* source = musicAS.get()) source->SetVolume(level);
  }
}

}  // namespace zv
