#pragma once
// SoundMix: how loud each of the game's sounds plays and how many of it may
// sound at once. The budgets keep the mix clear and below full scale when
// actions come in bursts: a sale pays a coin every 0.02 s, and three coin ticks
// overlapping are heard as a roll; more would only add loudness.
#include <string_view>

namespace zv {

struct SoundMix {
  // 0..1, times the caller's volume. The rare sounds' 0.6 leaves room for a
  // level-up over a sale's coin roll, a full basket's chime and the music.
  float volume = 0.6f;
  int voices = 4;  // voice budget: a play while this many sound is dropped
};

// The mix of the clip (or clip family) `key`; the design's rare sounds
// ("levelup", "Unlock"...) play loudest, with room to overlap.
SoundMix MixOf(std::string_view key);

}  // namespace zv
