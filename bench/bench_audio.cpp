// Costs of sound and animation: making each of the game's sound clips and the
// music (paid once per run, on worker threads), a one-shot on the silent and
// the dummy-driver output, and a frame of animated figures.
#include <benchmark/benchmark.h>

#include <string>

#include "content/SoundClips.h"
#include "engine/anim/Animator.h"
#include "engine/anim/FigureClips.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"

using namespace zv;

static void BM_MakeSoundClip(benchmark::State& state) {
  const std::string_view name = content::kSoundClipNames[state.range(0)];
  state.SetLabel(std::string(name));
  for (auto _ : state) benchmark::DoNotOptimize(content::MakeSoundClip(name));
}
BENCHMARK(BM_MakeSoundClip)->DenseRange(0, std::size(content::kSoundClipNames) - 1)->Unit(benchmark::kMillisecond);

static void BM_MakeAllSoundClips(benchmark::State& state) {
  for (auto _ : state)
    for (std::string_view name : content::kSoundClipNames) benchmark::DoNotOptimize(content::MakeSoundClip(name));
}
BENCHMARK(BM_MakeAllSoundClips)->Unit(benchmark::kMillisecond);

// Every variant of every action sound (dig, collect, coin, steps...): the effects thread's other share.
static void BM_MakeAllActionClips(benchmark::State& state) {
  for (auto _ : state)
    for (const content::ClipFamily& f : content::kActionSounds)
      for (int v = 0; v < f.variants; ++v) benchmark::DoNotOptimize(content::MakeActionClip(f.name, v));
}
BENCHMARK(BM_MakeAllActionClips)->Unit(benchmark::kMillisecond);

// The 19.2 s background loop, made on a thread of its own before it is wanted.
static void BM_MakeMusicTrack(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(content::MakeMusicTrack());
}
BENCHMARK(BM_MakeMusicTrack)->Unit(benchmark::kMillisecond);

// A one-shot of a clip already converted for the device (range: 0 silent, 1 dummy driver).
static void BM_PlayOneShot(benchmark::State& state) {
  Runtime rt;
  Audio& audio = rt.AddSystem<Audio>(state.range(0) ? AudioOutput::Dummy : AudioOutput::Silent);
  state.SetLabel(audio.outputName());
  auto clip = content::MakeSoundClip("switch");
  AudioSource* source = GameObject::Create("Speaker")->AddComponent<AudioSource>();
  source->PlayOneShot(clip.get());
  for (auto _ : state) source->PlayOneShot(clip.get());
}
BENCHMARK(BM_PlayOneShot)->Arg(0)->Arg(1);

// A frame with N running and digging people (the player, 32 workers and more).
static void BM_AnimatedFigures(benchmark::State& state) {
  Runtime rt;
  auto controller = FigureClips::PersonController();
  for (int i = 0; i < state.range(0); ++i) {
    GameObject* root = GameObject::Create("Worker");
    Transform* body = GameObject::Create("body", root->transform())->transform();
    for (const char* part : {"head", "armL", "armR"}) GameObject::Create(part, body);
    for (const char* part : {"legL", "legR"}) GameObject::Create(part, root->transform());
    auto* anim = root->AddComponent<Animator>();
    anim->SetController(controller);
    anim->Play("Run", 0);
  }
  rt.RunFrame(1 / 60.f);
  int frame = 0;
  for (auto _ : state) {
    if (++frame % 20 == 0)
      for (Animator* a : GameObject::FindObjectsOfType<Animator>()) a->Play("Dig", 1);
    rt.RunFrame(1 / 60.f);
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_AnimatedFigures)->Arg(33)->Arg(100);
