#pragma once
// The player's sound and vibration switches as the sound manager and the
// vibration service read them (at every use, so a change counts at once).
// They come from the player's settings; tests point them elsewhere for a run.
#include <functional>

namespace zv {

class FeedbackSwitches {
 public:
  // Sound effects may play.
  static bool SoundOn();
  // Haptic pulses may play (GameVibrate reads it once per run, see there).
  static bool VibrateOn();

  struct Source {
    std::function<bool()> soundOn;
    std::function<bool()> vibrateOn;
  };
  // Reads the switches from `source` for the rest of the current run (a new
  // runtime goes back to the player's settings).
  static void SetSource(Source source);
};

}  // namespace zv
