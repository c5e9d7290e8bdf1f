#pragma once
// Haptics: short vibration pulses in the four strengths phones offer as
// presets. The game plays presets; each platform says what a pulse feels like
// (a desktop sends it to a rumble pad when one is plugged in, a phone to its
// vibrator). Each runtime has one implementation, installed by the platform
// layer at start-up or by a test; until one is, pulses are
// felt nowhere, as on a device without a vibrator.
#include <memory>
#include <utility>

namespace zv {

enum class HapticPreset {
  Selection,    // a light tick (buttons, picking things up)
  SoftImpact,   // a soft bump
  RigidImpact,  // a firm knock
  HeavyImpact,  // a strong thud
};

const char* HapticPresetName(HapticPreset preset);

class Haptics {
 public:
  virtual ~Haptics() = default;
  // Plays one pulse of `preset`.
  virtual void Play(HapticPreset preset) = 0;

  // The current runtime's haptics; one that plays nothing until one is installed.
  static Haptics& Current();
  // Makes `haptics` the current runtime's haptics and returns it.
  static Haptics& Install(std::unique_ptr<Haptics> haptics);
  template <class T, class... Args>
  static T& Install(Args&&... args) {
    return static_cast<T&>(Install(std::make_unique<T>(std::forward<Args>(args)...)));
  }
};

}  // namespace zv
