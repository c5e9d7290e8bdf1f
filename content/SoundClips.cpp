#include "content/SoundClips.h"

#include <cmath>
#include <future>
#include <string>
#include <vector>

#include "content/SoundNotes.h"
#include "engine/audio/ClipSynth.h"
#include "engine/core/Resources.h"

namespace zv::content {
namespace {

// The player levels up or hires a worker: a bright rising arpeggio with a sparkle on top.
std::shared_ptr<AudioClip> LevelUp() {
  ClipSynth s(0.75f);
  const int notes[] = {C5, E5, G5, C6};
  for (int i = 0; i < 4; ++i) {
    const float start = 0.075f * static_cast<float>(i);
    const float length = i == 3 ? 0.5f : 0.12f;
    s.Tone({.start = start,
            .duration = length,
            .freq = Note(notes[i]),
            .gain = 0.35f,
            .wave = Wave::Square,
            .env = {.decay = i == 3 ? 4.f : 10.f},
            .lowpassHz = 3500.f});
    s.Tone({.start = start,
            .duration = length,
            .freq = Note(notes[i] + 12),
            .gain = 0.2f,
            .env = {.decay = i == 3 ? 5.f : 12.f}});
  }
  s.Tone({.start = 0.3f, .duration = 0.4f, .freq = Note(G6), .gain = 0.18f, .wave = Wave::Bell, .env = {.decay = 7.f}});
  return s.Build("levelup");
}

// An unlock site finishes: a two-note glassy chime.
std::shared_ptr<AudioClip> Unlock() {
  ClipSynth s(1.2f);
  s.Tone({.start = 0.f, .duration = 1.1f, .freq = Note(E6), .gain = 0.5f, .wave = Wave::Bell, .env = {.decay = 3.5f}});
  s.Tone(
      {.start = 0.09f, .duration = 1.1f, .freq = Note(B6), .gain = 0.4f, .wave = Wave::Bell, .env = {.decay = 3.5f}});
  s.Tone({.start = 0.f, .duration = 0.9f, .freq = Note(E5), .gain = 0.15f, .env = {.decay = 4.f}});
  return s.Build("Unlock");
}

// The worker menu's stone switch: a dull knock with a dry click on top.
std::shared_ptr<AudioClip> Switch() {
  ClipSynth s(0.16f);
  s.Tone({.start = 0.f,
          .duration = 0.12f,
          .freq = 180.f,
          .freqEnd = 70.f,
          .gain = 0.7f,
          .env = {.attack = 0.001f, .decay = 30.f}});
  s.Noise({.start = 0.f,
           .duration = 0.025f,
           .gain = 0.5f,
           .env = {.attack = 0.0005f, .decay = 120.f, .release = 0.005f},
           .lowpassHz = 6000.f,
           .highpassHz = 1200.f});
  s.Noise({.start = 0.06f,
           .duration = 0.015f,
           .gain = 0.2f,
           .env = {.attack = 0.0005f, .release = 0.005f},
           .lowpassHz = 4000.f,
           .highpassHz = 900.f});
  return s.Build("switch", 0.7f);
}

// A monument is finished: a rocket whistles up, bursts, and crackles as it falls.
std::shared_ptr<AudioClip> Firework() {
  ClipSynth s(2.2f, 0x51DEu);
  s.Tone({.start = 0.f,
          .duration = 0.55f,
          .freq = 700.f,
          .freqEnd = 2100.f,
          .gain = 0.12f,
          .env = {.attack = 0.05f, .release = 0.08f},
          .vibratoHz = 11.f,
          .vibratoDepth = 0.01f});
  s.Noise(
      {.start = 0.55f, .duration = 0.9f, .gain = 0.9f, .env = {.attack = 0.002f, .decay = 7.f}, .lowpassHz = 700.f});
  s.Tone({.start = 0.55f,
          .duration = 0.5f,
          .freq = 90.f,
          .freqEnd = 40.f,
          .gain = 0.6f,
          .env = {.attack = 0.002f, .decay = 9.f}});
  for (int i = 0; i < 26; ++i) {  // crackles scattered through the fall, fading out
    const float at = 0.7f + 1.3f * s.NextRandom();
    s.Noise({.start = at,
             .duration = 0.018f,
             .gain = 0.45f * (1.f - (at - 0.7f) / 1.5f),
             .env = {.attack = 0.0005f, .decay = 150.f, .release = 0.004f},
             .highpassHz = 2500.f});
  }
  return s.Build("firework");
}

// The crowd cheers the monument: a swelling murmur of voices with a few whoops.
std::shared_ptr<AudioClip> Crowd() {
  ClipSynth s(2.4f, 0xC0FFEEu);
  s.Noise({.start = 0.f,
           .duration = 2.4f,
           .gain = 0.5f,
           .env = {.attack = 0.5f, .hold = 0.9f, .decay = 1.6f, .release = 0.3f},
           .lowpassHz = 2400.f,
           .highpassHz = 350.f,
           .tremoloHz = 6.f,
           .tremoloDepth = 0.35f});
  for (int i = 0; i < 18; ++i) {  // voices: short vowel-like glides around speaking pitch
    const float at = 0.1f + 1.6f * s.NextRandom();
    const float pitch = 180.f + 320.f * s.NextRandom();
    const bool whoop = i % 4 == 0;
    s.Tone({.start = at,
            .duration = whoop ? 0.45f : 0.25f,
            .freq = pitch,
            .freqEnd = pitch * (whoop ? 1.7f : 0.85f),
            .gain = 0.08f,
            .wave = Wave::Saw,
            .env = {.attack = 0.04f, .release = 0.1f},
            .vibratoHz = 5.5f,
            .vibratoDepth = 0.02f,
            .lowpassHz = 1400.f});
  }
  return s.Build("Crowd", 0.6f);
}

// The monument is complete: a short brass fanfare ending on a held major chord.
std::shared_ptr<AudioClip> MonumentFinish() {
  ClipSynth s(1.9f);
  struct Hit {
    float start, length;
    int root;
  };
  const Hit hits[] = {{0.f, 0.14f, G4}, {0.16f, 0.14f, G4}, {0.32f, 0.14f, G4}, {0.5f, 1.3f, C5}};
  for (const Hit& h : hits) {
    for (int interval : {0, 4, 7}) {  // a major triad on each hit
      s.Tone({.start = h.start,
              .duration = h.length,
              .freq = Note(h.root + interval),
              .gain = 0.22f,
              .wave = Wave::Saw,
              .env = {.attack = 0.015f, .decay = h.length > 1.f ? 1.2f : 3.f, .release = 0.05f},
              .vibratoHz = 5.f,
              .vibratoDepth = h.length > 1.f ? 0.004f : 0.f,
              .lowpassHz = 2200.f});
    }
  }
  s.Tone({.start = 0.5f,
          .duration = 1.3f,
          .freq = Note(C3),
          .gain = 0.3f,
          .wave = Wave::Triangle,
          .env = {.attack = 0.02f, .decay = 1.5f}});
  return s.Build("MonumentFinish");
}

// A treasure is found: a glittering pentatonic run up into a warm chord.
std::shared_ptr<AudioClip> FoundTreasure() {
  ClipSynth s(1.6f);
  const int run[] = {C5, D5, E5, G5, A5, C6, D6, E6, G6, A6};
  for (int i = 0; i < 10; ++i)
    s.Tone({.start = 0.05f * static_cast<float>(i),
            .duration = 0.5f,
            .freq = Note(run[i]),
            .gain = 0.25f,
            .wave = Wave::Bell,
            .env = {.decay = 6.f}});
  for (int note : {C4, E4, G4, C5})
    s.Tone({.start = 0.5f,
            .duration = 1.1f,
            .freq = Note(note),
            .gain = 0.18f,
            .wave = Wave::Triangle,
            .env = {.attack = 0.03f, .decay = 2.f}});
  s.Tone({.start = 0.5f,
          .duration = 1.f,
          .freq = Note(C6 + 12),
          .gain = 0.15f,
          .wave = Wave::Bell,
          .env = {.decay = 3.f},
          .vibratoHz = 7.f,
          .vibratoDepth = 0.003f});
  return s.Build("FoundTreasure");
}

// A layer is finished: the floor gives way with a deep thud and a rumble of
// stone, and a short rising chime says the hole is one deeper.
std::shared_ptr<AudioClip> LayerDone() {
  ClipSynth s(0.9f);
  s.Tone({.start = 0.f, .duration = 0.35f, .freq = 90.f, .freqEnd = 50.f, .gain = 0.6f, .env = {.decay = 9.f}});
  s.Noise({.start = 0.f, .duration = 0.3f, .gain = 0.35f, .env = {.decay = 12.f}, .lowpassHz = 900.f});
  s.Tone(
      {.start = 0.16f, .duration = 0.5f, .freq = Note(G5), .gain = 0.22f, .wave = Wave::Bell, .env = {.decay = 6.f}});
  s.Tone({.start = 0.26f, .duration = 0.6f, .freq = Note(D6), .gain = 0.2f, .wave = Wave::Bell, .env = {.decay = 5.f}});
  return s.Build("LayerDone");
}

}  // namespace

std::shared_ptr<AudioClip> MakeSoundClip(std::string_view name) {
  if (name == "LayerDone") return LayerDone();
  if (name == "levelup") return LevelUp();
  if (name == "Unlock") return Unlock();
  if (name == "switch") return Switch();
  if (name == "firework") return Firework();
  if (name == "Crowd") return Crowd();
  if (name == "MonumentFinish") return MonumentFinish();
  if (name == "FoundTreasure") return FoundTreasure();
  return nullptr;
}

namespace {
using ClipSet = std::vector<std::shared_ptr<AudioClip>>;

// Paths of the clips MadeClips() makes, in its order.
std::vector<std::string> ClipPaths() {
  std::vector<std::string> paths;
  for (std::string_view name : kSoundClipNames) paths.push_back("Audios/" + std::string(name));
  for (const ClipFamily& f : kActionSounds)
    for (int v = 0; v < f.variants; ++v)
      paths.push_back("Audios/" + std::string(f.name) + (f.variants > 1 ? "/" + std::to_string(v) : ""));
  return paths;
}

// The clips are made once per process on worker threads that start with the
// first registration: some 40 ms of synthesis for the effects and as much for
// the music, which would otherwise stall the frame in which a sound is first
// needed. The clips are plain sample data and never change, so every run of
// the process shares them. The music has a thread of its own: it is wanted
// half a second after the game starts, the effects at the first dig.
const std::shared_future<ClipSet>& MadeClips() {
  static const std::shared_future<ClipSet> clips = std::async(std::launch::async, [] {
    ClipSet set;
    for (std::string_view name : kSoundClipNames) set.push_back(MakeSoundClip(name));
    for (const ClipFamily& f : kActionSounds)
      for (int v = 0; v < f.variants; ++v) set.push_back(MakeActionClip(f.name, v));
    return set;
  });
  return clips;
}

const std::shared_future<std::shared_ptr<AudioClip>>& MadeMusic() {
  static const std::shared_future<std::shared_ptr<AudioClip>> music =
      std::async(std::launch::async, [] { return MakeMusicTrack(); });
  return music;
}
}  // namespace

void RegisterSoundClips() {
  MadeClips();
  MadeMusic();
  const std::vector<std::string> paths = ClipPaths();
  for (size_t i = 0; i < paths.size(); ++i)
    Resources::Register<AudioClip>(paths[i], [i] { return MadeClips().get()[i]; });
  Resources::Register<AudioClip>("Audios/" + std::string(kMusicName), [] { return MadeMusic().get(); });
}

}  // namespace zv::content