#include "game/fx/FeedbackSwitches.h"

#include "engine/core/Runtime.h"

namespace zv {
namespace {
struct State {
  uint64_t generation = 0;
  FeedbackSwitches::Source source;
};
State& S() {
  static State s;
  if (s.generation != Runtime::Generation()) s = State{Runtime::Generation(), {}};
  return s;
}
}  // namespace

// The player's settings store ("SoundOn", "VibrateOn", both on by default)
// answers here once it is part of the game; until then both switches read on.
bool FeedbackSwitches::SoundOn() {
  const State& s = S();
  return s.source.soundOn ? s.source.soundOn() : true;
}

bool FeedbackSwitches::VibrateOn() {
  const State& s = S();
  return s.source.vibrateOn ? s.source.vibrateOn() : true;
}

void FeedbackSwitches::SetSource(Source source) { S().source = std::move(source); }

}  // namespace zv
