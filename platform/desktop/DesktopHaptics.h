#pragma once
// DesktopHaptics: logs each pulse and, when a game controller or joystick with
// rumble motors is plugged in, plays the pulse on it. The pad is looked for
// at the first pulse and again whenever none is open, so one plugged in later
// is found; the look-up is cheap and pulses are rare.
#include <cstdint>

#include "engine/haptics/Haptics.h"

namespace zv {

class DesktopHaptics : public Haptics {
 public:
  DesktopHaptics() = default;
  ~DesktopHaptics() override;
  DesktopHaptics(const DesktopHaptics&) = delete;
  DesktopHaptics& operator=(const DesktopHaptics&) = delete;

  void Play(HapticPreset preset) override;

  // Pulses played so far, and how many of them reached a rumble device.
  int pulseCount() const { return pulses_; }
  int rumbledCount() const { return rumbled_; }

  // The motor strengths (0..65535 for the low- and high-frequency motors) and
  // length of each preset on a rumble pad.
  struct Rumble {
    uint16_t low, high;
    uint32_t milliseconds;
  };
  static Rumble RumbleOf(HapticPreset preset);

 private:
  bool FindDevice();
  void CloseDevice();

  bool sdlReady_ = false;
  bool sdlFailed_ = false;
  void* joystick_ = nullptr;  // SDL_Joystick*, kept out of this header
  int pulses_ = 0;
  int rumbled_ = 0;
};

}  // namespace zv
