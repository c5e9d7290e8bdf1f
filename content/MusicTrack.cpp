// The background music: eight bars at an easy 100 beats a minute (19.2 s) that
// loop without a seam. A soft pad holds each chord, a round bass walks the
// roots, and a marimba-like bell plays a lazy pentatonic line over them. Quiet
// and low on purpose: it sits under the game's sounds, never over them.
#include "content/SoundClips.h"
#include "content/SoundNotes.h"
#include "engine/audio/ClipSynth.h"

namespace zv::content {
namespace {

constexpr float kBeat = 0.6f;  // seconds
constexpr int kBeatsPerBar = 4;
constexpr int kBars = 8;
constexpr float kBar = kBeat * kBeatsPerBar;
constexpr float kLoop = kBar * kBars;  // 19.2 s
constexpr float kTail = 1.6f;          // rendered past the loop's end and folded onto its start

struct Chord {
  int root;      // the bass note
  int tones[3];  // the pad's notes
};
// C - Am - F - G, then C - Em - F - G: a calm, bright circle.
constexpr Chord kChords[kBars] = {
    {C3, {E4, G4, C5}}, {A2, {E4, A4, C5}}, {F2, {F4, A4, C5}}, {G2, {D4, G4, B4}},
    {C3, {E4, G4, C5}}, {E2, {E4, G4, B4}}, {F2, {F4, A4, C5}}, {G2, {D4, G4, B4}},
};

// The melody, one entry per half beat, as steps up a C pentatonic scale; -1 rests.
constexpr int kPentatonic[] = {C5, D5, E5, G5, A5, C6, D6, E6};
constexpr int kLine[kBars][8] = {
    {2, -1, 4, -1, 3, 2, -1, -1}, {5, -1, 4, -1, 2, -1, 1, -1},  {2, -1, 4, 5, -1, 4, -1, -1},
    {3, -1, 1, -1, 0, -1, 1, -1}, {2, -1, 4, -1, 5, -1, 7, -1},  {6, -1, 4, -1, 2, -1, -1, -1},
    {5, -1, 4, -1, 2, 4, -1, -1}, {3, -1, 1, -1, 4, -1, -1, -1},
};

}  // namespace

std::shared_ptr<AudioClip> MakeMusicTrack() {
  ClipSynth s(kLoop + kTail, 0x3051Cu);
  for (int bar = 0; bar < kBars; ++bar) {
    const Chord& c = kChords[bar];
    const float at = kBar * static_cast<float>(bar);
    for (int tone : c.tones)  // the pad swells in and rings into the next chord
      s.Tone({.start = at,
              .duration = kBar + 0.6f,
              .freq = Note(tone),
              .gain = 0.1f,
              .wave = Wave::Triangle,
              .env = {.attack = 0.5f, .hold = 1.2f, .decay = 0.8f, .release = 0.7f},
              .vibratoHz = 4.5f,
              .vibratoDepth = 0.002f,
              .lowpassHz = 1400.f});
    for (int beat : {0, 2})  // bass on the first and third beat
      s.Tone({.start = at + kBeat * static_cast<float>(beat),
              .duration = 1.1f,
              .freq = Note(beat == 0 ? c.root : c.root + 7),
              .gain = 0.3f,
              .env = {.attack = 0.01f, .decay = 2.5f, .release = 0.2f}});
    for (int half = 0; half < 8; ++half) {
      const int step = kLine[bar][half];
      if (step < 0) continue;
      s.Tone({.start = at + 0.5f * kBeat * static_cast<float>(half),
              .duration = 0.9f,
              .freq = Note(kPentatonic[step]),
              .gain = 0.16f,
              .wave = Wave::Bell,
              .env = {.attack = 0.003f, .decay = 5.f, .release = 0.1f}});
    }
  }
  return s.BuildLoop(std::string(kMusicName), kLoop, 0.8f);
}

}  // namespace zv::content
