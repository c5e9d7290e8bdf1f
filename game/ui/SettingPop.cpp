/*
 * Shows the stored sound and vibration switches and flips them on a click. A click stores the new
 * value, redraws the label and slash, then passes the opposite value on, because the audio and
 * vibration calls take "stop" and not "on".
 */
#include "game/ui/SettingPop.h"

#include "engine/audio/AudioListener.h"
#include "engine/ui/Text.h"
#include "game/data/UserSettings.h"
#include "game/fx/GameVibrate.h"

namespace zv {
namespace {
void ShowSwitch(const Ref<Text>& text, const Ref<GameObject>& slash, bool on) {
  if (text) text->SetText(on ? "On" : "Off");
  if (slash) slash->SetActive(!on);
}
}  // namespace

void SettingPop::ShowSound(bool on) { ShowSwitch(SoundTxt, SoundSlash, on); }

void SettingPop::ShowVibrate(bool on) { ShowSwitch(VibrateTxt, VibrateSlash, on); }

void SettingPop::OnEnable() {
  const UserSettings* settings = UserSettings::Instance();
  // Without settings the widgets stay as they were.
  if (!settings) return;
  ShowSound(settings->SoundOn());
  ShowVibrate(settings->VibrateOn());
}

void SettingPop::ClickSound() {
  UserSettings* settings = UserSettings::Instance();
  if (!settings) return;
  // The new state comes from the stored setting and not from the label, so the two can't drift
  // apart.
  const bool on = !settings->SoundOn();
  settings->SetSoundOn(on);
  ShowSound(on);
  AudioListener::SetPause(!on);  // every sound stops or resumes at once
}

void SettingPop::ClickVibrate() {
  UserSettings* settings = UserSettings::Instance();
  if (!settings) return;
  const bool on = !settings->VibrateOn();
  settings->SetVibrateOn(on);
  ShowVibrate(on);
  GameVibrate::SetStop(!on);  // the next pulse already follows the switch
}

void SettingPop::CloseSetting() { gameObject()->SetActive(false); }

}  // namespace zv
