// The sounds of everyday actions: digging, collecting, selling, picking up,
// boosts, buttons and popups, footsteps, the ladder and the elevator. They are
// short and soft; the sound manager's mix sets how loud each plays and how many
// may overlap. Variants of one sound differ in pitch.
#include <string>

#include "content/SoundClips.h"
#include "content/SoundNotes.h"
#include "engine/audio/ClipSynth.h"

namespace zv::content {
namespace {

// Pitch factor of variant `v` of `n`, spread evenly over +-`spread` around 1.
float Spread(int v, int n, float spread) {
  return n <= 1 ? 1.f : 1.f - spread + 2.f * spread * static_cast<float>(v) / static_cast<float>(n - 1);
}

// A struck bell note: `note` from `start` for `duration` seconds, dying away at `decay` a second.
void Bell(ClipSynth& s, float start, float duration, int note, float gain, float decay) {
  s.Tone({.start = start,
          .duration = duration,
          .freq = Note(note),
          .gain = gain,
          .wave = Wave::Bell,
          .env = {.decay = decay}});
}

// A tile gives way under the shovel: a low earthy thud with a little crunch.
std::shared_ptr<AudioClip> Dig(std::string name, float p) {
  ClipSynth s(0.24f, 0xD16u);
  s.Tone({.duration = 0.2f,
          .freq = 150.f * p,
          .freqEnd = 55.f * p,
          .gain = 0.8f,
          .env = {.attack = 0.002f, .decay = 22.f, .release = 0.03f}});
  s.Noise({.duration = 0.12f, .gain = 0.6f, .env = {.attack = 0.001f, .decay = 35.f}, .lowpassHz = 900.f * p});
  s.Noise({.start = 0.01f,
           .duration = 0.05f,
           .gain = 0.18f,
           .env = {.attack = 0.001f, .decay = 70.f, .release = 0.01f},
           .lowpassHz = 6000.f,
           .highpassHz = 1800.f});
  return s.Build(std::move(name));
}

// Ore drops into the basket: a small glassy clink; the step up the pentatonic
// scale tells how full the basket is.
std::shared_ptr<AudioClip> Collect(std::string name, int step) {
  constexpr int kScale[] = {C6, D6, E6, G6, A6, C7, D7, E7};
  const float f = Note(kScale[step % 8]);
  ClipSynth s(0.32f);
  s.Tone({.duration = 0.3f, .freq = f, .gain = 0.5f, .wave = Wave::Bell, .env = {.attack = 0.001f, .decay = 16.f}});
  s.Tone({.duration = 0.08f, .freq = f * 1.5f, .gain = 0.12f, .env = {.attack = 0.001f, .decay = 40.f}});
  return s.Build(std::move(name));
}

// The basket is full: a warm two-note "done" with a soft wooden knock.
std::shared_ptr<AudioClip> BasketFull() {
  ClipSynth s(0.7f);
  s.Tone({.duration = 0.12f, .freq = 220.f, .freqEnd = 110.f, .gain = 0.5f, .env = {.attack = 0.001f, .decay = 30.f}});
  Bell(s, 0.02f, 0.6f, G5, 0.35f, 7.f);
  Bell(s, 0.14f, 0.55f, C5, 0.35f, 6.f);
  s.Tone({.start = 0.14f,
          .duration = 0.5f,
          .freq = Note(C4),
          .gain = 0.25f,
          .wave = Wave::Triangle,
          .env = {.attack = 0.01f, .decay = 6.f}});
  return s.Build("basketFull");
}

// A coin is added: a bright short tick. Three overlapping run into a roll.
std::shared_ptr<AudioClip> Coin(std::string name, float p) {
  ClipSynth s(0.09f);
  s.Tone({.duration = 0.085f,
          .freq = 2350.f * p,
          .gain = 0.5f,
          .wave = Wave::Bell,
          .env = {.attack = 0.0005f, .decay = 45.f, .release = 0.01f}});
  s.Tone({.duration = 0.012f, .freq = 5200.f * p, .gain = 0.15f, .env = {.attack = 0.0005f, .release = 0.005f}});
  return s.Build(std::move(name));
}

// A gem reaches its counter: a quick glittering climb of glass notes.
std::shared_ptr<AudioClip> Gem() {
  ClipSynth s(0.6f);
  const int run[] = {E6, B6, E7};
  for (int i = 0; i < 3; ++i) Bell(s, 0.05f * static_cast<float>(i), 0.5f, run[i], 0.35f, 9.f);
  return s.Build("gem");
}

// Gold reaches the coin counter: a heavier chime with a metallic ring under it.
std::shared_ptr<AudioClip> Gold() {
  ClipSynth s(0.6f);
  Bell(s, 0, 0.55f, G5, 0.4f, 6.f);
  Bell(s, 0.07f, 0.5f, D6, 0.35f, 7.f);
  s.Tone({.duration = 0.4f, .freq = Note(G4), .gain = 0.2f, .wave = Wave::Triangle, .env = {.decay = 8.f}});
  return s.Build("gold");
}

// A boost starts: a rising sweep into a bright major chord.
std::shared_ptr<AudioClip> BoostStart() {
  ClipSynth s(0.8f);
  s.Tone({.duration = 0.3f,
          .freq = 220.f,
          .freqEnd = 880.f,
          .gain = 0.3f,
          .wave = Wave::Saw,
          .env = {.attack = 0.05f, .release = 0.05f},
          .lowpassHz = 1800.f});
  for (int note : {C6, E6, G6}) Bell(s, 0.26f, 0.5f, note, 0.25f, 6.f);
  return s.Build("boostStart");
}

// A boost runs out: a soft falling sigh and two notes down.
std::shared_ptr<AudioClip> BoostEnd() {
  ClipSynth s(0.6f);
  s.Tone({.duration = 0.35f,
          .freq = 700.f,
          .freqEnd = 260.f,
          .gain = 0.35f,
          .wave = Wave::Triangle,
          .env = {.attack = 0.01f, .release = 0.08f}});
  Bell(s, 0.1f, 0.45f, G5, 0.25f, 8.f);
  Bell(s, 0.22f, 0.38f, C5, 0.25f, 8.f);
  return s.Build("boostEnd");
}

// A magnet pulls ore in: a wobbling hum rising as it draws.
std::shared_ptr<AudioClip> Magnet() {
  ClipSynth s(0.55f, 0x3A6u);
  s.Tone({.duration = 0.55f,
          .freq = 170.f,
          .freqEnd = 340.f,
          .gain = 0.5f,
          .env = {.attack = 0.08f, .release = 0.15f},
          .vibratoHz = 14.f,
          .vibratoDepth = 0.06f});
  s.Noise({.duration = 0.55f,
           .gain = 0.25f,
           .env = {.attack = 0.1f, .release = 0.2f},
           .lowpassHz = 1400.f,
           .highpassHz = 300.f,
           .tremoloHz = 14.f,
           .tremoloDepth = 0.6f});
  return s.Build("magnet");
}

// A button is tapped: a short soft click.
std::shared_ptr<AudioClip> Tap() {
  ClipSynth s(0.07f, 0x7A9u);
  s.Tone({.duration = 0.05f,
          .freq = 1300.f,
          .freqEnd = 700.f,
          .gain = 0.6f,
          .env = {.attack = 0.0005f, .decay = 70.f, .release = 0.01f}});
  s.Noise({.duration = 0.012f, .gain = 0.2f, .env = {.attack = 0.0005f, .release = 0.004f}, .highpassHz = 3000.f});
  return s.Build("tap");
}

// A popup opens: a round "bloop" rising into a light chime.
std::shared_ptr<AudioClip> Popup() {
  ClipSynth s(0.35f);
  s.Tone(
      {.duration = 0.14f, .freq = 380.f, .freqEnd = 900.f, .gain = 0.45f, .env = {.attack = 0.005f, .release = 0.04f}});
  Bell(s, 0.06f, 0.28f, E6, 0.25f, 10.f);
  return s.Build("popup");
}

// A footstep on the grass of the surface: a soft brushing swish.
std::shared_ptr<AudioClip> StepGrass(std::string name, float p, uint32_t seed) {
  ClipSynth s(0.09f, seed);
  s.Noise({.duration = 0.08f,
           .gain = 0.6f,
           .env = {.attack = 0.006f, .decay = 40.f, .release = 0.02f},
           .lowpassHz = 6000.f * p,
           .highpassHz = 1500.f * p});
  s.Tone({.duration = 0.04f, .freq = 95.f * p, .gain = 0.25f, .env = {.attack = 0.002f, .decay = 60.f}});
  return s.Build(std::move(name));
}

// A footstep on the packed earth of the hole: a duller pat.
std::shared_ptr<AudioClip> StepEarth(std::string name, float p, uint32_t seed) {
  ClipSynth s(0.1f, seed);
  s.Noise({.duration = 0.08f, .gain = 0.6f, .env = {.attack = 0.002f, .decay = 40.f}, .lowpassHz = 800.f * p});
  s.Tone({.duration = 0.07f,
          .freq = 120.f * p,
          .freqEnd = 60.f * p,
          .gain = 0.45f,
          .env = {.attack = 0.001f, .decay = 45.f}});
  return s.Build(std::move(name));
}

// A hand or boot on a ladder rung: a short hollow wooden knock.
std::shared_ptr<AudioClip> Ladder(std::string name, float p) {
  ClipSynth s(0.1f, 0x1ADu);
  s.Tone({.duration = 0.09f,
          .freq = 480.f * p,
          .freqEnd = 420.f * p,
          .gain = 0.5f,
          .wave = Wave::Triangle,
          .env = {.attack = 0.001f, .decay = 45.f}});
  s.Noise({.duration = 0.02f,
           .gain = 0.25f,
           .env = {.attack = 0.0005f, .release = 0.006f},
           .lowpassHz = 3000.f,
           .highpassHz = 800.f});
  return s.Build(std::move(name));
}

// The elevator sets off: a click, then a motor spinning up and humming along.
std::shared_ptr<AudioClip> Elevator() {
  ClipSynth s(1.4f, 0xE1Eu);
  s.Noise({.duration = 0.02f, .gain = 0.4f, .env = {.attack = 0.0005f, .release = 0.006f}, .highpassHz = 1500.f});
  s.Tone({.start = 0.03f,
          .duration = 1.35f,
          .freq = 55.f,
          .freqEnd = 110.f,
          .gain = 0.45f,
          .wave = Wave::Saw,
          .env = {.attack = 0.25f, .release = 0.4f},
          .vibratoHz = 7.f,
          .vibratoDepth = 0.01f,
          .lowpassHz = 450.f});
  s.Noise(
      {.start = 0.03f, .duration = 1.35f, .gain = 0.18f, .env = {.attack = 0.3f, .release = 0.4f}, .lowpassHz = 500.f});
  return s.Build("elevator", 0.7f);
}

// The elevator arrives: a gentle two-tone ding.
std::shared_ptr<AudioClip> ElevatorStop() {
  ClipSynth s(0.9f);
  Bell(s, 0, 0.8f, A5, 0.4f, 4.5f);
  Bell(s, 0.16f, 0.7f, E5, 0.4f, 4.5f);
  return s.Build("elevatorStop");
}

}  // namespace

std::shared_ptr<AudioClip> MakeActionClip(std::string_view family, int variant) {
  int count = 1;
  for (const ClipFamily& f : kActionSounds)
    if (f.name == family) count = f.variants;
  // A family's variants are named "<family>/<variant>", as the sound manager loads them.
  std::string name = count > 1 ? std::string(family) + "/" + std::to_string(variant) : std::string(family);
  const auto seed = static_cast<uint32_t>(0x5EEDu + 977u * static_cast<uint32_t>(variant));
  if (family == "dig") return Dig(std::move(name), Spread(variant, count, 0.12f));
  if (family == "collect") return Collect(std::move(name), variant);
  if (family == "basketFull") return BasketFull();
  if (family == "coin") return Coin(std::move(name), Spread(variant, count, 0.05f));
  if (family == "gem") return Gem();
  if (family == "gold") return Gold();
  if (family == "boostStart") return BoostStart();
  if (family == "boostEnd") return BoostEnd();
  if (family == "magnet") return Magnet();
  if (family == "tap") return Tap();
  if (family == "popup") return Popup();
  if (family == "stepGrass") return StepGrass(std::move(name), Spread(variant, count, 0.1f), seed);
  if (family == "stepEarth") return StepEarth(std::move(name), Spread(variant, count, 0.1f), seed);
  if (family == "ladder") return Ladder(std::move(name), Spread(variant, count, 0.06f));
  if (family == "elevator") return Elevator();
  if (family == "elevatorStop") return ElevatorStop();
  return nullptr;
}

}  // namespace zv::content
