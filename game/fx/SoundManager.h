#pragma once
// SoundManager: plays the game's sounds by name, and its background music.
//
// A sound is one clip, "Audios/<name>", or a family of variants,
// "Audios/<name>/0", "/1"... (pitched alike, so that a run of digs does not
// drone, or rising, so that a filling basket climbs); either is loaded on its
// first use and kept for the run. Every sound goes through one audio source
// as a one-shot, so sounds overlap, up to the voice budget of its SoundMix:
// past that a play is dropped, which is what turns fifty coin ticks a second
// into a roll of three. A missing clip is reported in the log and skipped;
// with sound switched off nothing is played (or loaded, or reported), music
// included. After its clips are loaded a play allocates nothing.
//
// The music (`musicKey`, set by the scene) loops on a source of its own from
// half a second after the manager starts. It pauses with all audio while an
// advertisement is on screen and comes back ducked, fading up over two
// seconds; switched off it stops, switched on it starts again.
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "game/core/EventSubscription.h"
#include "game/core/Singleton.h"
#include "game/fx/SoundMix.h"

namespace zv {

class AudioClip;

class SoundManager : public Singleton<SoundManager> {
 public:
  static constexpr float MUSIC_DELAY = 0.5f;         // real seconds from start to the first note
  static constexpr float MUSIC_FADE_TIME = 2.f;      // real seconds of a fade up to full
  static constexpr float MUSIC_DUCK = 0.25f;         // level while audio is paused and when it resumes
  static constexpr float SWITCH_CHECK_TIME = 0.25f;  // real seconds between reads of the sound switch

  // The source that plays every sound effect; the manager's own when not set.
  Ref<AudioSource> sfxAS;
  // A second source on a child object, for sounds played one after another.
  Ref<AudioSource> sequentialAs;
  // The background music's source, on a child object.
  Ref<AudioSource> musicAS;
  // Actions waiting their turn on sequentialAs; playNext runs the first.
  std::deque<std::function<void()>> sequenceAudios;
  // Resource folder of the clips.
  std::string resourceFolder = "Audios";
  // The background track's clip under resourceFolder; empty: no music.
  std::string musicKey;
  // Loudness of the music at full level, 0..1.
  float musicVolume = 0.25f;

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  // Plays the sound `key` once at `volume` (0..1); of a family, a variant
  // other than the last one played.
  void PlaySFX(std::string_view key, float volume);
  // Plays the variant of the family `key` at `position` along it (0: the
  // first, lowest; 1: the last); a single clip plays as it is.
  void PlaySFXAt(std::string_view key, float position, float volume);
  // Runs and removes the first queued sequence action, if any.
  void playNext();

  // PlaySFX / PlaySFXAt on the manager, if there is one (none once the game quits).
  static void Play(std::string_view key, float volume = 1.f);
  static void PlayAt(std::string_view key, float position, float volume = 1.f);

  // --- inspection --------------------------------------------------------------------
  bool musicPlaying() const { return musicOn_; }
  // The music's level now, 0..1 of musicVolume (ducked, fading or full).
  float musicLevel() const { return musicLevel_; }

 private:
  struct Bank {
    std::vector<const AudioClip*> clips;  // one, or the variants in order
    SoundMix mix;
    int last = -1;     // variant played last
    uint64_t* played;  // this run's count in the play counters
  };
  // The loaded bank of `key`, loading it on first use; null (reported) when missing.
  Bank* FindBank(std::string_view key);
  // FindBank, when the sound switch is on; null (silently) when it is off.
  Bank* Audible(std::string_view key);
  void Play(Bank& bank, int variant, float volume);
  int VoicesOf(const Bank& bank) const;
  void StartMusic();
  void StopMusic();
  void OnGameEvent(GameEvent e, Component* sender, const std::any& param);

  std::map<std::string, Bank, std::less<>> dict;  // banks stay loaded for the run
  std::vector<EventSubscription> soundEvents_;    // the events that sound by themselves
  uint32_t rng_ = 0x2545F491u;                    // picks variants; never the game's random sequence
  bool musicOn_ = false;
  float musicLevel_ = 0.f;
  float sinceStart_ = 0.f;   // real seconds since the first Update
  float switchCheck_ = 0.f;  // real seconds to the next read of the sound switch
  bool soundOn_ = true;      // the switch as last read
};

}  // namespace zv
