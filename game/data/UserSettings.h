#pragma once
// UserSettings: the two switches of the settings screen, kept directly in the
// preference store ("SoundOn", "VibrateOn": integers, on when above 0, on when
// absent). Nothing is cached: every read asks the store.
#include "game/core/Singleton.h"

namespace zv {

class UserSettings : public Singleton<UserSettings> {
 public:
  static constexpr const char* SOUND_KEY = "SoundOn";
  static constexpr const char* VIBRATE_KEY = "VibrateOn";

  bool SoundOn() const;
  // The saved sound switch, read without the settings object (on unless switched off).
  static bool SavedSoundOn();
  // Stores 1 for on, 0 for off.
  void SetSoundOn(bool value);
  bool VibrateOn() const;
  void SetVibrateOn(bool value);
};

}  // namespace zv
