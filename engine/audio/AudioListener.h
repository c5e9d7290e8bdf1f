#pragma once
// AudioListener: the global audio switches. Pausing halts every sound where it
// is (sounds started while paused wait too) and resuming lets them all go on;
// the ads pause audio while an advertisement is on screen, the settings screen
// while sound is switched off.
namespace zv {

class AudioListener {
 public:
  // True while all audio of the current runtime is paused.
  static bool pause();
  static void SetPause(bool paused);
};

}  // namespace zv
