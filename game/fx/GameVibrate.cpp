#include "game/fx/GameVibrate.h"

#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/haptics/Haptics.h"
#include "game/data/UserSettings.h"

namespace zv {
namespace {
struct State {
  uint64_t generation = 0;
  bool stop = false;
  float distance = 1.f;
};
// The run's state, set from the switch at the first use in a run (stopped
// when the settings are gone: the game is quitting).
State& S() {
  static State s;
  if (s.generation != Runtime::Generation()) {
    const UserSettings* settings = UserSettings::Instance();
    s = State{Runtime::Generation(), !settings || !settings->VibrateOn(), 1.f};
  }
  return s;
}
void Pulse(HapticPreset preset) {
  if (S().stop || !Runtime::Current()) return;
  Haptics::Current().Play(preset);
}
}  // namespace

bool GameVibrate::Stop() { return S().stop; }
void GameVibrate::SetStop(bool stop) { S().stop = stop; }
float GameVibrate::distance() { return S().distance; }

void GameVibrate::ButtonVibrate() { Pulse(HapticPreset::Selection); }
void GameVibrate::LowVibrate() { Pulse(HapticPreset::Selection); }
void GameVibrate::MediumVibrate() { Pulse(HapticPreset::RigidImpact); }
void GameVibrate::HighVibrate() { Pulse(HapticPreset::HeavyImpact); }

void GameVibrate::LowVibrateContinue(float max_distance) {
  State& s = S();
  if (s.stop) return;
  s.distance -= Time::deltaTime();
  if (s.distance <= 0.f) {
    s.distance = max_distance;
    Pulse(HapticPreset::SoftImpact);
  }
}

}  // namespace zv
