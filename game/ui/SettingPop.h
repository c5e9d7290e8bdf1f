#pragma once
// SettingPop: the sound and vibration switches. Each switch takes effect at
// once (all audio stops or resumes; haptic pulses stop or resume) and is kept
// in the preferences; opening the popup shows the switches as stored. The
// player keeps moving behind it.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace zv {

class Text;

class SettingPop : public Component {
 public:
  // --- authored links --------------------------------------------------------------
  Ref<Text> SoundTxt, VibrateTxt;            // "On" / "Off"
  Ref<GameObject> SoundSlash, VibrateSlash;  // drawn over an icon whose output is off

  // Bound to the popup's buttons.
  void ClickSound();
  void ClickVibrate();
  void CloseSetting();

  void OnEnable() override;

 private:
  void ShowSound(bool on);
  void ShowVibrate(bool on);
};

}  // namespace zv
